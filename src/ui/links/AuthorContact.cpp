// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/links/AuthorContact.h"

#include <QSettings>
#include <QUrl>

namespace quorvane::links {

QString AuthorEmailAddress() {
    const QSettings settings(QSettings::IniFormat, QSettings::UserScope, "Quorvane", "Quorvane");
    const QString address = settings.value(kAuthorEmailKey).toString().trimmed();
    return address.isEmpty() ? QString(kDefaultAuthorEmail) : address;
}

QString FeedbackMailLink(const QString& address) {
    // Spaces become %20 (a mail program does not read '+' as a blank), and
    // '&', '?' or '+' in the address cannot break the link apart.
    auto encode = [](const QString& s, const QByteArray& keep = {}) {
        return QString::fromLatin1(QUrl::toPercentEncoding(s, keep));
    };
    return "mailto:" + encode(address, "@") + "?subject=" + encode(kFeedbackSubject) +
           "&body=" + encode(kFeedbackBody);
}

} // namespace quorvane::links
