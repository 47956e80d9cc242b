#pragma once
// A widget made with its object name: the name the dialogs' tests and the screen tools find it by.
#include <QWidget>

namespace zz {

template <class W> W* named(QWidget* parent, const char* name) {
    auto* w = new W(parent);
    w->setObjectName(name);
    return w;
}

} // namespace zz
