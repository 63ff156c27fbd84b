#include "praxdlg.h"

#include "commands/projectedits.h"
#include "controls/myedit.h"
#include "controls/myricheditctrl.h"
#include "format/checkedsavefile.h"
#include "format/picturefile.h"
#include "format/picturefilter.h"
#include "imagecontanerdlg.h"
#include "print/printsheets.h"

#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QUrl>

namespace {

// A label's or button's text, set only when it differs.
template <typename Widget> void SetTextIfDiffers(Widget* widget, const QString& text)
{
    if (widget->text() != text)
        widget->setText(text);
}

// The description box shows the stored text; an unchanged box is marked
// unmodified, so leaving it writes nothing back.
void SetDescrIfDiffers(CMyRichEditCtrl* box, const QString& text)
{
    if (CPraxDlg::StoredDescription(box->toPlainText()) != CPraxDlg::StoredDescription(text))
        box->setPlainText(text);
    box->document()->setModified(false);
}

const CRecordTabController<CPraxisArray, CPraxisLeftPaneDlg, CPraxisRightPaneDlg>::Kind
    kPraxisKind = {&CAthlodexDoc::PraxisArray, &CAthlodexDoc::CanChangePraxis, "PRAXIS_UNIQUE_NAME",
                   "PRAXIS_ERROR_EMPTY_NAME"};

} // namespace

CPraxDlg::CPraxDlg(CAthlodexDoc& doc, const CAppSettings& settings,
                   CPaneSplitter::Setting listWidth, QWidget* parent)
    : CRecordTabController(doc, settings, listWidth, kPraxisKind, parent)
{
    setObjectName(QStringLiteral("praxisTab"));
    connect(RightPane(), &CPraxisRightPaneDlg::pictureClicked, this, &CPraxDlg::ChangePicture);
    connect(RightPane(), &CPraxisRightPaneDlg::progressClicked, this, &CPraxDlg::RequestProgress);
    RefreshPanes();
}

QString CPraxDlg::ListDescription(const QString& descr)
{
    QString shown = descr;
    shown.replace(u'\r', u' ');
    shown.replace(u'\n', u' ');
    return shown;
}

// The box knows only LF; descriptions are kept with CR LF, as the project
// files have always held them.
QString CPraxDlg::StoredDescription(const QString& boxText)
{
    QString stored = boxText;
    stored.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    stored.replace(u'\r', u'\n');
    stored.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return stored;
}

QStringList CPraxDlg::RowCells(const CPraxis& praxis) const
{
    return {praxis.GetName(), praxis.muscle, ListDescription(praxis.descr)};
}

void CPraxDlg::WritePrintDocument(QTextDocument& document, const CPraxis& praxis) const
{
    if (praxis.picture && praxis.picture->CanShow())
        document.addResource(QTextDocument::ImageResource,
                             QUrl(QLatin1String(PrintSheets::kPictureResource)),
                             praxis.picture->Image());
    document.setHtml(PrintSheets::PraxisSheet(praxis));
}

void CPraxDlg::RefreshPanes()
{
    const CPraxis* praxis = RefreshRecordPanes();
    const bool selected = praxis != nullptr;
    CPraxisRightPaneDlg* pane = RightPane();
    ShowField(pane->MuscleEdit(), praxis, &CPraxis::muscle);
    pane->DescrEdit()->setEnabled(selected);
    SetDescrIfDiffers(pane->DescrEdit(), selected ? praxis->descr : QString());
    pane->PictureButton()->setEnabled(selected);
    SetTextIfDiffers(
        pane->PictureButton(),
        LangText(selected && praxis->picture ? "PRAXIS_IMAGE_CHANGE" : "PRAXIS_IMAGE_ADD"));
    pane->ProgressButton()->setEnabled(selected);
    SetTextIfDiffers(pane->ProgressButton(), LangText("PRAXIS_PROGRESS_BUTTON"));
    SetTextIfDiffers(pane->NoPictureLabel(),
                     selected ? LangText("PRAXIS_IMAGE_STAT_STATIC") : QString());
    UpdatePicture(praxis);
}

// Shows the exercise's picture in the box, why it cannot be shown in its
// place, or the no-picture label when it has none. Without an exercise the
// box is hidden and the label keeps its visibility (its text is empty then).
void CPraxDlg::UpdatePicture(const CPraxis* praxis)
{
    CImageContanerDlg* box = RightPane()->PictureBox();
    const ExercisePicture* picture = praxis ? praxis->picture.get() : nullptr;
    std::shared_ptr<const QImage> image;
    if (picture && picture->CanShow()) // shares the exercise's picture, copies nothing
        image = std::shared_ptr<const QImage>(praxis->picture, &picture->Image());
    box->SetImage(image, praxis ? praxis->GetName() : QString());
    box->setVisible(image != nullptr);
    QLabel* problem = RightPane()->PictureProblemLabel();
    const bool cannotShow = picture && !image;
    SetTextIfDiffers(problem, cannotShow ? PictureFile::CannotShow(picture->Reference(), *picture)
                                         : QString());
    problem->setVisible(cannotShow);
    if (praxis)
        RightPane()->NoPictureLabel()->setVisible(!picture);
}

CPraxis CPraxDlg::NewRecord() const
{
    CPraxis praxis;
    praxis.muscle = LangText("PRAXIS_NEW_MUSCLE_NAME");
    praxis.descr = LangText("PRAXIS_NEW_DESCR_NAME");
    return praxis;
}

bool CPraxDlg::CommitOtherField(int field)
{
    if (field == FIELD_PRAXIS_MUSCLE)
        CommitText(&CPraxis::muscle, RightPane()->MuscleEdit()->text(), "UNDO_PRAXIS_MUSCLE");
    else if (field == FIELD_PRAXIS_DESCR)
        CommitDescr();
    return true;
}

// A description the user did not change is left exactly as it was read, its
// line breaks included; a changed one is stored with CR LF line breaks.
void CPraxDlg::CommitDescr()
{
    CMyRichEditCtrl* box = RightPane()->DescrEdit();
    if (!box->document()->isModified())
        return;
    CommitText(&CPraxis::descr, StoredDescription(box->toPlainText()), "UNDO_PRAXIS_DESCR");
    box->document()->setModified(false);
}

void CPraxDlg::RequestProgress()
{
    const qint32 id = GetSelectedId();
    if (id != -1)
        Q_EMIT progressRequested(id);
}

// A file that cannot be shown leaves the exercise without a picture, after
// the message naming the file and why (one Ctrl+Z brings the picture back).
void CPraxDlg::ChangePicture()
{
    const QString path = Prompts::ChooseOpenFile(PictureFileFilter(), m_doc.FileDialogFolder());
    if (path.isEmpty())
        return;
    const qint32 id = GetSelectedId();
    if (id == -1)
        return;
    // The format is recognised from the content, so any picture Qt decodes
    // loads; a JPEG file is kept byte for byte, another format converted once.
    std::shared_ptr<const ExercisePicture> picture = PictureFile::Read(path);
    if (!picture->CanShow()) {
        Prompts::ShowMessage(
            LangText("PRAXIS_ERROR_LOAD_IMAGE_WHY")
                .arg(CheckedSaveFile::Quoted(path), PictureFile::Reason(*picture)));
        picture.reset();
    }
    ProjectEdits(m_doc).SetPicture(id, std::move(picture));
}
