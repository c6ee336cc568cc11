#pragma once
// "New Format": the name and the kind of objects of a new import format. In the moving or fixed
// context of the import the kind is fixed; in general the user picks moving objects, fixed objects
// or sites.
#include "dialogs/import_export/import_context.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;

class frmNewFormat : public QDialog {
public:
    // preferComet: PREFERCOMET is set, so a moving-object format starts as comet elements.
    frmNewFormat(ImportContext context, bool preferComet, QWidget* parent = nullptr);

    QString FormatName() const;
    // "C" or "M" for moving objects (as PREFERCOMET says), "F" fixed objects, "S" sites.
    QString FormatType() const;

    QLineEdit* txtName = nullptr;
    QRadioButton* optMoving = nullptr;
    QRadioButton* optFixed = nullptr;
    QRadioButton* optSite = nullptr;

private:
    bool preferComet_;
};
