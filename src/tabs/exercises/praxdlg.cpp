#include "praxdlg.h"

#include "controls/myedit.h"
#include "controls/myricheditctrl.h"
#include "controls/reportlistctrl.h"
#include "imagecontanerdlg.h"
#include "model/uniquename.h"
#include "praxisleftpanedlg.h"
#include "praxisrightpanedlg.h"
#include "project/athlodexdoc.h"
#include "project/prompts.h"
#include "shell/shelltexts.h"

#include <QImageReader>
#include <QLabel>
#include <QPushButton>

namespace {

// Sets a text only when it differs, so an unchanged box keeps its cursor.
template <typename Widget> void SetTextIfDiffers(Widget* widget, const QString& text)
{
    if (widget->text() != text)
        widget->setText(text);
}

void SetDescrIfDiffers(CMyRichEditCtrl* box, const QString& text)
{
    if (box->toPlainText() != text)
        box->setPlainText(text);
}

} // namespace

CPraxDlg::CPraxDlg(CAthlodexDoc& doc, const CAppSettings& settings,
                   CPaneSplitter::Setting listWidth, QWidget* parent)
    : CTabController(doc, settings, listWidth, parent), m_pLeftPane(new CPraxisLeftPaneDlg),
      m_pRightPane(new CPraxisRightPaneDlg)
{
    setObjectName(QStringLiteral("praxisTab"));
    m_pRightPane->SetServer(this);
    SetPanes(m_pLeftPane, m_pRightPane, m_pLeftPane->List(),
             {FIELD_PRAXIS_NAME, FIELD_PRAXIS_MUSCLE, FIELD_PRAXIS_DESCR});
    connect(m_pLeftPane->AddButton(), &QPushButton::clicked, this, &CPraxDlg::AddRecord);
    connect(m_pLeftPane->DelButton(), &QPushButton::clicked, this, &CPraxDlg::DeleteRecord);
    connect(m_pRightPane, &CPraxisRightPaneDlg::fieldEntered, this, &CPraxDlg::BeginFieldEdit);
    connect(m_pRightPane, &CPraxisRightPaneDlg::pictureClicked, this, &CPraxDlg::ChangePicture);
    RefreshPanes();
}

QString CPraxDlg::ListDescription(const QString& descr)
{
    QString shown = descr;
    shown.replace(u'\r', u' ');
    shown.replace(u'\n', u' ');
    return shown;
}

CPraxis* CPraxDlg::SelectedPraxis()
{
    const qint32 id = GetSelectedId();
    return id == -1 ? nullptr : m_doc.PraxisArray().FindById(id);
}

void CPraxDlg::WriteRowCells(int row, const CPraxis& praxis)
{
    List()->SetCellText(row, 0, praxis.GetName());
    List()->SetCellText(row, 1, praxis.muscle);
    List()->SetCellText(row, 2, ListDescription(praxis.descr));
}

void CPraxDlg::InsertRow(const CPraxis& praxis)
{
    WriteRowCells(InsertTopRow(praxis.GetName(), praxis.id), praxis);
}

void CPraxDlg::UpdateRow(const CPraxis& praxis)
{
    const int row = List()->FindRow(praxis.id);
    if (row >= 0)
        WriteRowCells(row, praxis);
}

void CPraxDlg::FillList()
{
    const QSignalBlocker blocker(List());
    List()->DeleteAllRows();
    for (const CPraxis& praxis : m_doc.PraxisArray())
        InsertRow(praxis);
    RefreshPanes();
}

void CPraxDlg::RefreshPanes()
{
    CPraxis* praxis = SelectedPraxis();
    const bool selected = praxis != nullptr;
    CPraxisRightPaneDlg* pane = m_pRightPane;
    pane->NameEdit()->setEnabled(selected);
    SetTextIfDiffers(pane->NameEdit(), selected ? praxis->GetName() : QString());
    pane->MuscleEdit()->setEnabled(selected);
    SetTextIfDiffers(pane->MuscleEdit(), selected ? praxis->muscle : QString());
    pane->DescrEdit()->setEnabled(selected);
    SetDescrIfDiffers(pane->DescrEdit(), selected ? praxis->descr : QString());
    pane->PictureButton()->setEnabled(selected);
    SetTextIfDiffers(
        pane->PictureButton(),
        LangText(selected && praxis->picture ? "PRAXIS_IMAGE_CHANGE" : "PRAXIS_IMAGE_ADD"));
    SetTextIfDiffers(pane->NoPictureLabel(),
                     selected ? LangText("PRAXIS_IMAGE_STAT_STATIC") : QString());
    m_pLeftPane->DelButton()->setEnabled(List()->SelectedRow() >= 0);
    UpdatePicture(praxis);
}

// Shows the exercise's picture in the box, or the no-picture label when it
// has none. Without an exercise the box is hidden and the label keeps its
// visibility (its text is empty then).
void CPraxDlg::UpdatePicture(const CPraxis* praxis)
{
    CImageContanerDlg* box = m_pRightPane->PictureBox();
    box->SetImage(praxis ? praxis->picture : nullptr);
    const bool showPicture = praxis && praxis->picture;
    box->setVisible(showPicture);
    if (praxis)
        m_pRightPane->NoPictureLabel()->setVisible(!showPicture);
}

void CPraxDlg::ApplyLanguage()
{
    m_pLeftPane->ApplyLanguage();
    m_pRightPane->ApplyLanguage();
    RefreshPanes();
}

void CPraxDlg::AddRecord()
{
    CPraxis praxis;
    praxis.SetName(MakeUniqueName(m_doc.PraxisArray(), LangText("PRAXIS_UNIQUE_NAME")));
    praxis.muscle = LangText("PRAXIS_NEW_MUSCLE_NAME");
    praxis.descr = LangText("PRAXIS_NEW_DESCR_NAME");
    m_doc.PraxisArray().append(praxis);
    InsertRow(praxis);
    SelectRow(praxis.id);
    RefreshPanes();
    CMyEdit* name = m_pRightPane->NameEdit();
    name->setFocus(Qt::OtherFocusReason);
    name->selectAll();
    m_doc.SetChanged();
}

void CPraxDlg::DeleteRecord()
{
    int row = -1;
    const qint32 id = GetSelectedId(&row);
    if (id == -1 || !m_doc.CanChangePraxis(id) || !m_doc.PraxisArray().RemoveById(id))
        return;
    for (CComplex& complex : m_doc.ComplexArray()) {
        complex.entries.removeIf(
            [id](const CPraxisElement& entry) { return entry.praxisID == id; });
    }
    Q_EMIT praxisDeleted();
    List()->DeleteRow(row);
    RefreshPanes();
    m_doc.SetChanged();
}

void CPraxDlg::CommitField(int field)
{
    switch (field) {
    case FIELD_PRAXIS_NAME:
        CommitName();
        break;
    case FIELD_PRAXIS_MUSCLE:
        CommitMuscle();
        break;
    case FIELD_PRAXIS_DESCR:
        CommitDescr();
        break;
    default:
        break;
    }
}

void CPraxDlg::CommitName()
{
    CMyEdit* box = m_pRightPane->NameEdit();
    if (box->text().isEmpty()) {
        Prompts::ShowMessage(LangText("PRAXIS_ERROR_EMPTY_NAME"));
        box->setFocus(Qt::OtherFocusReason);
        return;
    }
    CPraxis* praxis = m_doc.PraxisArray().FindById(m_nEditId);
    if (!praxis)
        return;
    if (!m_doc.CanChangePraxis(m_nEditId)) {
        box->setText(praxis->GetName());
        return;
    }
    praxis->SetName(box->text());
    UpdateRow(*praxis);
    m_doc.SetChanged();
}

void CPraxDlg::CommitMuscle()
{
    CommitText(&CPraxis::muscle, m_pRightPane->MuscleEdit()->text());
}

void CPraxDlg::CommitDescr()
{
    CommitText(&CPraxis::descr, m_pRightPane->DescrEdit()->toPlainText());
}

// Texts other than the name are stored as they are, empty or unchanged ones
// too, and mark the project changed.
void CPraxDlg::CommitText(QString CPraxis::*field, const QString& text)
{
    CPraxis* praxis = m_doc.PraxisArray().FindById(m_nEditId);
    if (!praxis)
        return;
    praxis->*field = text;
    UpdateRow(*praxis);
    m_doc.SetChanged();
}

void CPraxDlg::ChangePicture()
{
    const QString path = Prompts::ChooseOpenFile(QStringLiteral("JPEG Files (*.jpg *.bmp *.gif)"));
    if (path.isEmpty())
        return;
    CPraxis* praxis = SelectedPraxis();
    if (!praxis)
        return;
    // The format is recognised from the content, so any picture Qt decodes loads.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    QImage image = reader.read();
    if (image.isNull()) {
        Prompts::ShowMessage(LangText("PRAXIS_ERROR_LOAD_IMAGE"));
        praxis->picture.reset();
    } else {
        praxis->picture = std::make_shared<const QImage>(std::move(image));
    }
    RefreshPanes(); // shows the picture and the button's new text
    m_doc.SetChanged();
}
