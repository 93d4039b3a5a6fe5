#include "ui/open_link.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace vetrana {

void OpenLink(Link link) {
    const std::string_view address = LinkAddress(link);
    if (address.empty() || address.size() > 254) return;
    QDesktopServices::openUrl(
        QUrl(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())),
             QUrl::StrictMode));
}

}  // namespace vetrana
