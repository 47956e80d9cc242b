#pragma once
// Runs the command-line tool's commands inside the test program, through the entry point the tool's
// main uses, with the two streams captured. No Qt.
#include "cli/cli.h"
#include "support/temp_folder.h"

#include <ostream>
#include <streambuf>
#include <string>

namespace zz::test {

struct CliRun {
    int status = -1;
    std::string out;    // the output stream
    std::string err;    // the error stream
    std::string output; // both, in the order they were written, as a terminal shows them
};

namespace detail {

// Appends what is written to one stream to that stream's own text and to the shared one.
class CaptureBuffer : public std::streambuf {
  public:
    CaptureBuffer(std::string& own, std::string& both) : own_(own), both_(both) {}

  protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        xsputn(&ch, 1);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        own_.append(s, static_cast<std::size_t>(n));
        both_.append(s, static_cast<std::size_t>(n));
        return n;
    }

  private:
    std::string& own_;
    std::string& both_;
};

} // namespace detail

// Runs `zadezorere-cli WORDS...`. The tool lies in an empty folder of its own, so a command without
// --program-folder uses a fresh workspace rather than anything of this machine's.
inline CliRun runCli(const cli::Args& words) {
    CliRun run;
    detail::CaptureBuffer outBuffer(run.out, run.output);
    detail::CaptureBuffer errBuffer(run.err, run.output);
    std::ostream out(&outBuffer);
    std::ostream err(&errBuffer);
    const TempFolder toolFolder;
    run.status = cli::runCommandLine(words, cli::Env{toolFolder.path(), out, err});
    return run;
}

} // namespace zz::test
