#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace zev {

/// The About window ("About ZEV"): the product name and version, who
/// conceived and designed it, their institute, postal address, e-mail and
/// web addresses (from ProgramInfo), and a Close button. It centres itself
/// on the screen each time it is shown; the caller shows it modally with
/// exec(), creating it anew for each opening.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent = nullptr);
    ~frmAbout() override;

public slots:
    /// Close: unloads (closes) the window.
    void cmdClose_Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *addLabel(const QString &name, const QString &text);
};

} // namespace zev
