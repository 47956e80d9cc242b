/*
 * Builds the maker's two web addresses from fixed texts: the home page with a frompg query item,
 * and the download page with a fragment.
 */
#include "common/ui/maker_links.h"

#include "common/fixed_texts.h"
#include "common/ui/qt_text.h"

#include <QUrlQuery>

namespace zz {

QUrl makerHomePage() {
    QUrl url;
    url.setScheme("http");
    url.setHost(qs(kMakerHost));
    url.setPath(qs(kHomePagePath));
    QUrlQuery query;
    query.addQueryItem("frompg", qs(kSoftwareCode));
    url.setQuery(query);
    return url;
}

QUrl makerDownloadPage() {
    QUrl url;
    url.setScheme("http");
    url.setHost(qs(kMakerHost));
    url.setPath(qs(kDownloadPagePath));
    url.setFragment(qs(kDownloadAnchor));
    return url;
}

} // namespace zz
