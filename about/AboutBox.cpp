#include "AboutBox.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QSysInfo>
#include <QVBoxLayout>

AboutBox::AboutBox(QObject* owner) : QObject(owner) {}

QString AboutBox::SystemLines()
{
    return QSysInfo::prettyProductName() + "\n" + QStringLiteral("Qt ") + qVersion();
}

int AboutBox::Execute()
{
    // Modal to the owner's window when the owner is a widget, even a hidden one.
    auto* ownerWidget = qobject_cast<QWidget*>(parent());
    QDialog box(ownerWidget ? ownerWidget->window() : nullptr);
    box.setObjectName("AboutBox");
    box.setWindowTitle(Caption);
    box.setWindowModality(ownerWidget ? Qt::WindowModal : Qt::ApplicationModal);

    const QIcon icon = icon_.isNull() ? box.style()->standardIcon(QStyle::SP_MessageBoxInformation)
                                      : icon_;
    auto* iconLabel = new QLabel;
    iconLabel->setObjectName("AboutIcon");
    iconLabel->setPixmap(icon.pixmap(32, 32));
    iconLabel->setAlignment(Qt::AlignTop);

    auto* title = new QLabel(AppTitle);
    title->setObjectName("AboutTitle");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* system = new QLabel(SystemLines());
    system->setObjectName("AboutSystem");
    auto* text = new QLabel(Text);
    text->setObjectName("AboutText");
    text->setWordWrap(true);

    auto* lines = new QVBoxLayout;
    lines->addWidget(title);
    lines->addWidget(system);
    lines->addSpacing(8);
    lines->addWidget(text);
    lines->addStretch();

    auto* top = new QHBoxLayout;
    top->addWidget(iconLabel);
    top->addSpacing(12);
    top->addLayout(lines, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);

    auto* layout = new QVBoxLayout(&box);
    layout->addLayout(top);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    box.exec();
    return 1;
}
