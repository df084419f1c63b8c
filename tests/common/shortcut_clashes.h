// SPDX-FileCopyrightText: Quorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Alt with a letter must reach one control of a window only: the pairs of
// captions that share a mnemonic (labels with a buddy, buttons, group
// boxes), as "Alt+A: "Plot &against:" and "C&an diameter:"".
#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QWidget>
#include <map>
#include <string>
#include <vector>

namespace quorvane::test {

struct Mnemonics {
    std::vector<std::string> clashes;
    size_t count = 0; // captions with a mnemonic
};

inline Mnemonics MnemonicsOf(const QWidget& window) {
    Mnemonics out;
    std::map<QString, QString> owners;
    auto claim = [&](const QString& text) {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (key.isEmpty())
            return;
        ++out.count;
        const QString k = key.toString();
        if (owners.count(k))
            out.clashes.push_back(k.toStdString() + ": \"" + owners[k].toStdString() + "\" and \"" +
                                  text.toStdString() + "\"");
        owners[k] = text;
    };
    for (auto* l : window.findChildren<QLabel*>())
        if (l->buddy())
            claim(l->text());
    for (auto* b : window.findChildren<QAbstractButton*>())
        claim(b->text());
    for (auto* g : window.findChildren<QGroupBox*>())
        claim(g->title());
    return out;
}

} // namespace quorvane::test
