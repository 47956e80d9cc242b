// The configurator's start-up as a returning user meets it, against the bare window (bare_window.cpp):
// both are started as whole processes, offscreen, with QApplication::exec replaced by one turn of the
// event loop (exec_once.cpp, preloaded), so each ends once its first window is painted. The configurator
// runs from a program folder of its own, copied from the build, whose settings remember the sample
// project. The two alternate, so that a busy moment of the machine weighs on both alike; each run's
// processor time (user + system) and peak memory are the system's accounting of the finished process.
//
//   first_paint [PAIRS]     (default 21) prints the medians and the configurator over the bare window
#include "tests/support/temp_folder.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    double cpuMs = 0;
    double peakMiB = 0;
};

double milliseconds(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

Run runOnce(const fs::path& program) {
    std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen", "LD_PRELOAD=" ZZ_EXEC_ONCE};
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        if (!v.starts_with("QT_QPA_PLATFORM=") && !v.starts_with("LD_PRELOAD=")) environment.emplace_back(v);
    }
    std::vector<char*> envp;
    for (std::string& v : environment)
        envp.push_back(v.data());
    envp.push_back(nullptr);
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    // What the programs print (Qt's notes on the offscreen platform) is not part of the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&quiet, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, path.c_str(), &quiet, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&quiet);
    if (started != 0) {
        std::fprintf(stderr, "cannot start %s\n", path.c_str());
        std::exit(1);
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not end cleanly\n", path.c_str());
        std::exit(1);
    }
    return {milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A program folder holding the configurator, its language files and the sample project, with settings
// that remember the project.
void prepareProgramFolder(const zz::test::TempFolder& folder) {
    const auto copy = fs::copy_options::recursive;
    fs::copy_file(ZZ_CONFIGURATOR, folder.file("zadezorere"));
    fs::copy(ZZ_LANGUAGE_DIR, folder.file("LANGUAGE"), copy);
    fs::create_directories(folder.file("PROJECTS") / "Plant1");
    fs::copy(ZZ_SAMPLE_PROJECT, folder.file("PROJECTS") / "Plant1", copy);
    folder.write("Zadezorere.xml",
                 "<?xml version=\"1.0\"?>\n<Conf_Settings>\n\t<lastproj>\n\t\t<projectname>Plant1"
                 "</projectname>\n\t</lastproj>\n</Conf_Settings>\n");
}

} // namespace

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
    const zz::test::TempFolder folder;
    prepareProgramFolder(folder);
    const fs::path configurator = folder.file("zadezorere");
    // The first runs fill the file cache and create the workspace's folders; they are not counted.
    runOnce(configurator);
    runOnce(ZZ_BARE_WINDOW);
    std::vector<double> cpu[2], peak[2], cpuRatio, peakRatio;
    for (int i = 0; i < pairs; ++i) {
        const Run a = runOnce(configurator);
        const Run b = runOnce(ZZ_BARE_WINDOW);
        cpu[0].push_back(a.cpuMs);
        cpu[1].push_back(b.cpuMs);
        peak[0].push_back(a.peakMiB);
        peak[1].push_back(b.peakMiB);
        cpuRatio.push_back(a.cpuMs / b.cpuMs);
        peakRatio.push_back(a.peakMiB / b.peakMiB);
    }
    std::printf("medians of %d pairs       cpu ms   peak MiB\n", pairs);
    std::printf("configurator             %6.1f   %8.1f\n", median(cpu[0]), median(peak[0]));
    std::printf("bare window              %6.1f   %8.1f\n", median(cpu[1]), median(peak[1]));
    std::printf("configurator / bare      %6.2f   %8.2f\n", median(cpuRatio), median(peakRatio));
    return 0;
}
