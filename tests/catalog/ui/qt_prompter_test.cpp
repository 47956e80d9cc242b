// The real message boxes: their standard buttons speak the chosen language, and the answers keep their
// meaning whatever the buttons say.
#include "catalog/ui/qt_prompter.h"
#include "common/ui/qt_text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

namespace zz {
namespace {

// The languages folder two levels above the fixtures, so these tests read the language files the
// program ships rather than copies made for the test.
const std::filesystem::path kShippedLanguages =
    std::filesystem::path(ZZ_FIXTURES_DIR) / ".." / ".." / "languages";

// What the watcher read from a message box before closing it. A box that never appeared leaves the
// text and buttons empty and the icon at NoIcon, which fails every comparison made on it.
struct Box {
    QString text;
    QStringList buttons; // the standard buttons' texts, in the order Yes, No, OK (absent ones left out)
    QMessageBox::Icon icon = QMessageBox::NoIcon;
};

// Runs `show` while a watcher reads the message box it opens and closes it with `answer` (a standard
// button, or Escape when NoButton).
Box readBox(const std::function<void()>& show, QMessageBox::StandardButton answer) {
    Box seen;
    // show() does not return until the box is closed, so a timer firing every 5 ms inside the
    // box's own event loop does the reading and the answering.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Ticks before the box is up do nothing. Stopping at the first visible box makes the
        // watcher act only once per call.
        if (!box || !box->isVisible()) return;
        watcher.stop();
        seen.text = box->text();
        seen.icon = box->icon();
        // Reading the buttons in a fixed order makes the list independent of how the platform lays
        // them out.
        for (const auto b : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok})
            if (QAbstractButton* button = box->button(b)) seen.buttons << button->text();
        if (answer == QMessageBox::NoButton)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->button(answer)->click();
    });
    // Started before show() because show() blocks until the box is answered.
    watcher.start(5);
    show();
    return seen;
}

} // namespace

class QtPrompterTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void buttonsFollowTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("yesNo");
        QTest::addColumn<QStringList>("ok");
        QTest::newRow("English") << "English" << QStringList{"Yes", "No"} << QStringList{"OK"};
        QTest::newRow("Deutsch") << "Deutsch" << QStringList{"Ja", "Nein"} << QStringList{"OK"};
        // "Sì" is built with fromUtf8 so its accented letter is read as UTF-8. OK is the same text
        // in all three languages.
        QTest::newRow("Italiano") << "Italiano" << QStringList{QString::fromUtf8("Sì"), "No"}
                                  << QStringList{"OK"};
    }
    void buttonsFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, yesNo);
        QFETCH(QStringList, ok);
        Catalog catalog;
        // loadCatalog is given the name as a std::string, and the comparison below checks that it
        // still names the requested language. Each row therefore really tests its own language's
        // buttons.
        std::string chosen = us(language);
        loadCatalog(catalog, chosen, kShippedLanguages);
        QCOMPARE(qs(chosen), language);
        QtPrompter prompter(catalog);

        bool answer = false;
        // Clicking Yes must make confirm return true, while the question text and the Question
        // icon stay as given.
        Box box = readBox([&] { answer = prompter.confirm("overwrite?"); }, QMessageBox::Yes);
        QCOMPARE(box.buttons, yesNo);
        QCOMPARE(box.text, QString("overwrite?"));
        QCOMPARE(box.icon, QMessageBox::Question);
        QVERIFY(answer);

        box = readBox([&] { answer = prompter.confirm("overwrite?"); }, QMessageBox::No);
        QVERIFY(!answer);
        // NoButton makes the watcher press Escape, which must count as No.
        box = readBox([&] { answer = prompter.confirm("overwrite?"); }, QMessageBox::NoButton);
        QVERIFY2(!answer, "Escape answers No");

        // Pairs each one-button call with the icon it must show. All three must offer only the
        // chosen language's OK.
        struct OneButton {
            std::function<void(const QString&)> show;
            QMessageBox::Icon icon;
        };
        for (const auto& [show, icon] :
             {OneButton{[&](const QString& t) { prompter.error(t); }, QMessageBox::Critical},
              OneButton{[&](const QString& t) { prompter.warning(t); }, QMessageBox::Warning},
              OneButton{[&](const QString& t) { prompter.information(t); }, QMessageBox::Information}}) {
            box = readBox([&] { show("done"); }, QMessageBox::Ok);
            QCOMPARE(box.buttons, ok);
            QCOMPARE(box.icon, icon);
        }
    }

    // The prompter is built while German is loaded, and English is loaded after that. English
    // buttons on the next box show that the prompter reads the catalog at each box, not once when
    // it is built.
    void aLanguageSwitchReachesTheNextBox() {
        Catalog catalog;
        std::string language = "Deutsch";
        loadCatalog(catalog, language, kShippedLanguages);
        QtPrompter prompter(catalog);
        language = "English";
        loadCatalog(catalog, language, kShippedLanguages);
        const Box box = readBox([&] { prompter.confirm("?"); }, QMessageBox::No);
        QCOMPARE(box.buttons, QStringList({"Yes", "No"}));
    }

    // A question with answers of its own: the answer clicked is the one returned, and Escape takes the
    // last, the way back.
    void chooseReturnsTheAnswerClickedAndEscapeTheLast() {
        // An empty catalog is enough here, because the answers are the caller's own texts and not
        // standard buttons.
        Catalog catalog;
        QtPrompter prompter(catalog);
        const QStringList answers = {"Overwrite It", "Reload It", "Back to Editing"};
        // clicked runs from -1 to 2, with -1 meaning Escape. For example, clicked 1 clicks "Reload
        // It" and expects 1, and clicked -1 expects 2, the index of "Back to Editing".
        for (int clicked = -1; clicked < static_cast<int>(answers.size()); ++clicked) {
            QString text;
            QTimer watcher;
            QObject::connect(&watcher, &QTimer::timeout, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->isVisible()) return;
                watcher.stop();
                text = box->text();
                if (clicked < 0) {
                    QTest::keyClick(box, Qt::Key_Escape);
                    return;
                }
                // Custom buttons have no standard role, so the one to click is found by its text.
                for (QAbstractButton* b : box->buttons())
                    if (b->text() == answers[clicked]) b->click();
            });
            watcher.start(5);
            const int answer = prompter.choose("changed on disk", answers);
            QCOMPARE(text, QString("changed on disk"));
            QCOMPARE(answer, clicked < 0 ? 2 : clicked);
        }
    }
};

} // namespace zz

QTEST_MAIN(zz::QtPrompterTest)
#include "qt_prompter_test.moc"
