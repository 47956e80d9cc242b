#pragma once
// The one door through which the dialogs speak to the user outside their own widgets: message boxes,
// the save-file and folder dialogs and the web browser. The product uses QtPrompter; tests inject a scripted
// one.
#include <QString>
#include <QStringList>
#include <QUrl>

namespace zz {

struct SaveFileRequest {
    QString initialFolder;
    QString filter;        // for instance "EtherCAT ESI File (*.xml)"
    QString defaultSuffix; // without the dot, for instance "xml"
    QString suggestedName; // file name filled in for the user, or empty
};

class Prompter {
  public:
    virtual ~Prompter() = default;
    // Modal error box with one OK button.
    virtual void error(const QString& text) = 0;
    // Modal warning box with one OK button.
    virtual void warning(const QString& text) = 0;
    // Modal information box with one OK button.
    virtual void information(const QString& text) = 0;
    // Modal confirmation with Yes and No; true for Yes.
    virtual bool confirm(const QString& text) = 0;
    // The chosen file, or an empty text when the user cancels.
    virtual QString saveFileName(const SaveFileRequest& request) = 0;
    // An existing file the user picks to read (the request's suggested name and suffix unused), or an
    // empty text when the user cancels.
    virtual QString openFileName(const SaveFileRequest& request) = 0;
    // A folder the user picks to write into, starting at `initialFolder` (which may not exist yet), or an
    // empty text when the user cancels. A prompter that cannot ask cancels.
    virtual QString chooseFolder(const QString& initialFolder) {
        (void)initialFolder;
        return {};
    }
    virtual void openUrl(const QUrl& url) = 0;
    // Modal question with one button per answer, the last one the safe way back; the index of the
    // answer taken. A prompter that cannot ask takes the last.
    virtual int choose(const QString& text, const QStringList& answers) {
        (void)text;
        return static_cast<int>(answers.size()) - 1;
    }
};

} // namespace zz
