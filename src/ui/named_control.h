#pragma once
// Controls carry the names the design gives them (cmdOK, txtFile, lbxFormats ...), by which the
// window's tests find them.
#include <QString>

namespace ui {

template <typename Control>
Control* Named(Control* control, const QString& name)
{
    control->setObjectName(name);
    return control;
}

} // namespace ui
