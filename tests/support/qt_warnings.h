#pragma once
// Collects the toolkit's warnings while it lives, so a test can fail on any warning its scripted
// session causes. The offscreen platform's notices of what it cannot do (raise a window, grab the
// keyboard) are no fault of the program and are left out.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace zz::test {

class QtWarnings {
  public:
    QtWarnings() : previous_(qInstallMessageHandler(record)) { seen().clear(); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;

    QStringList all() const { return seen(); }

  private:
    static QStringList& seen() {
        static QStringList warnings;
        return warnings;
    }
    static void record(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg && !text.startsWith("This plugin does not support"))
            seen() << text;
    }
    QtMessageHandler previous_;
};

} // namespace zz::test
