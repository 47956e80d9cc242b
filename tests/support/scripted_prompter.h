/*
 * Stands in for the prompter in tests. Each box a dialog asks for is appended to `shown`, or to
 * the matching request list, and is answered from the front of the matching queue, which is popped
 * as it is used. When a queue has run dry the answer falls back to a fixed default: confirm says
 * yes, choose picks the last answer offered, and the file and folder pickers return an empty text.
 * Tests fill the answer queues before the session and read the records after it.
 */
#pragma once
// A prompter for tests: records every box it is asked to show and answers from a script.
#include "common/ui/prompter.h"

#include <QStringList>
#include <deque>

namespace zz::test {

class ScriptedPrompter final : public Prompter {
  public:
    struct Shown {
        QString kind; // "error", "warning", "information", "confirm", "choose"
        QString text;
    };

    void error(const QString& text) override { shown.push_back({"error", text}); }
    void warning(const QString& text) override { shown.push_back({"warning", text}); }
    void information(const QString& text) override { shown.push_back({"information", text}); }
    // The question is recorded before it is answered, so a test sees it even when the script has
    // no answer left.
    bool confirm(const QString& text) override {
        shown.push_back({"confirm", text});
        if (confirmAnswers.empty()) return true;
        const bool a = confirmAnswers.front();
        confirmAnswers.pop_front();
        return a;
    }
    QString saveFileName(const SaveFileRequest& request) override {
        saveRequests.push_back(request);
        if (saveAnswers.empty()) return {};
        const QString a = saveAnswers.front();
        saveAnswers.pop_front();
        return a;
    }
    QString openFileName(const SaveFileRequest& request) override {
        openRequests.push_back(request);
        if (openAnswers.empty()) return {};
        const QString a = openAnswers.front();
        openAnswers.pop_front();
        return a;
    }
    QString chooseFolder(const QString& initialFolder) override {
        folderRequests.push_back(initialFolder);
        if (folderAnswers.empty()) return {};
        const QString a = folderAnswers.front();
        folderAnswers.pop_front();
        return a;
    }
    void openUrl(const QUrl& url) override { openedUrls.push_back(url); }
    int choose(const QString& text, const QStringList& answers) override {
        shown.push_back({"choose", text});
        choices.push_back(answers);
        // With answers {"Save", "Discard", "Back"} and no scripted choice this returns 2; an empty
        // answers list gives -1.
        if (chooseAnswers.empty()) return static_cast<int>(answers.size()) - 1;
        const int a = chooseAnswers.front();
        chooseAnswers.pop_front();
        return a;
    }

    // Both read the newest entry of `shown`. Save, open and folder requests and opened URLs are
    // never put in `shown`, so they do not change these.
    QString lastText() const { return shown.empty() ? QString() : shown.back().text; }
    QString lastKind() const { return shown.empty() ? QString() : shown.back().kind; }

    std::vector<Shown> shown;
    std::deque<bool> confirmAnswers;  // empty: Yes
    std::deque<int> chooseAnswers;    // empty: the last answer, the way back
    std::vector<QStringList> choices; // the answers offered by each choose
    std::deque<QString> saveAnswers;  // empty: Cancel
    std::vector<SaveFileRequest> saveRequests;
    std::deque<QString> openAnswers; // empty: Cancel
    std::vector<SaveFileRequest> openRequests;
    std::deque<QString> folderAnswers; // empty: Cancel
    std::vector<QString> folderRequests;
    std::vector<QUrl> openedUrls;
};

} // namespace zz::test
