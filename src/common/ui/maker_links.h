#pragma once
// The maker's web pages that the configurator opens.
#include <QUrl>

namespace zz {

// Home page with the query key frompg set to the software code.
QUrl makerHomePage();
// Download page with its anchor for this configurator.
QUrl makerDownloadPage();

} // namespace zz
