// Every column title of the four table editors fits its column in every shipped language, and the
// editors stretch their last column when enlarged.
#include "can/ui/receive_can_dialog.h"
#include "can/ui/transmit_can_dialog.h"
#include "catalog/entries.h"
#include "editing/ui/rule_table_view.h"
#include "ethercat/ui/ethercat_group_dialog.h"
#include "ethercat/ui/ethercat_slave_dialog.h"
#include "support/test_workspace.h"

#include <QHeaderView>
#include <QTest>
#include <filesystem>
#include <memory>

using namespace zz;

namespace {

// The shipped language files, found from the fixtures folder two levels up.
const std::filesystem::path kShippedFolder =
    std::filesystem::path(ZZ_FIXTURES_DIR) / ".." / ".." / "languages";

// The four table editors, all built on one context, so switching the catalog's language reaches
// every one of them.
std::vector<std::unique_ptr<ProductDialog>> editors(AppContext& ctx) {
    std::vector<std::unique_ptr<ProductDialog>> all;
    all.push_back(std::make_unique<TFReceiveCAN>(ctx, nullptr));
    all.push_back(std::make_unique<TFTransmitCAN>(ctx, nullptr));
    all.push_back(std::make_unique<TFEtherCATSlave_Group>(ctx, nullptr));
    all.push_back(std::make_unique<TFEtherCATSlave>(ctx, nullptr));
    return all;
}

} // namespace

class EditorHeaders : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void titlesFitTheirColumnsInEveryShippedLanguage() {
        test::TestWorkspace ws;
        ws.openProject();
        ws.catalog.resetToEnglish();
        const auto all = editors(ws.ctx);
        for (const char* language : {"English", "Italiano", "Deutsch"}) {
            // Reset before each language, so texts missing from a language file show in English
            // rather than in the previous language.
            ws.catalog.resetToEnglish();
            applyLanguageFile(ws.catalog, kShippedFolder / (std::string(language) + ".lng"));
            if (std::string(language) == "Italiano")
                QCOMPARE(ws.catalog.text(kEntrySendOnCommandColumn), std::string("Comando"));
            for (const auto& dialog : all) {
                // Set_Lang applies the current catalog texts. Showing the dialog then lays out the
                // columns that are measured below.
                dialog->Set_Lang();
                dialog->show();
                for (RuleTableView* view : dialog->findChildren<RuleTableView*>()) {
                    QHeaderView* header = view->horizontalHeader();
                    for (int c = 0; c < view->model()->columnCount(); ++c) {
                        if (view->isColumnHidden(c)) continue;
                        const QString what =
                            QString("%1 %2 column %3 \"%4\"")
                                .arg(language, view->objectName())
                                .arg(c)
                                .arg(view->model()->headerData(c, Qt::Horizontal).toString());
                        // The failure message names the language, view, column and title that did
                        // not fit.
                        QVERIFY2(header->sectionSize(c) >= header->sectionSizeHint(c), qPrintable(what));
                    }
                }
                dialog->hide();
            }
        }
    }

    void theLastColumnTakesTheWidthOfAnEnlargedEditor() {
        test::TestWorkspace ws;
        ws.openProject();
        TFTransmitCAN tx(ws.ctx, nullptr);
        tx.show();
        auto* view = tx.findChild<RuleTableView*>();
        const int last = view->model()->columnCount() - 1;
        const int before = view->columnWidth(last);
        tx.resize(tx.width() + 300, tx.height() + 100);
        // The check retries because the resize reaches the layout through events. The last column
        // must gain most of the 300 pixels added.
        QTRY_VERIFY(view->columnWidth(last) >= before + 250);
    }
};

QTEST_MAIN(EditorHeaders)
#include "editor_headers_test.moc"
