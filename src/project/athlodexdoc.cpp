#include "athlodexdoc.h"

#include "documentview.h"
#include "lang/langdictionary.h"
#include "model/idgenerator.h"
#include "projectreader.h"
#include "projectwriter.h"
#include "prompts.h"

#include <QDateTime>

CAthlodexDoc::CAthlodexDoc()
{
    SeedIdGenerator(static_cast<quint32>(QDateTime::currentSecsSinceEpoch()));
}

QString CAthlodexDoc::FileFilter()
{
    return LangText("FILTER_PROJECT");
}

bool CAthlodexDoc::IsShown() const
{
    return m_pView && m_pView->IsProjectShown();
}

bool CAthlodexDoc::AskForSave()
{
    switch (Prompts::AskYesNoCancel(LangText("ASK_FOR_SAVE"))) {
    case Prompts::Answer::Yes:
        return SaveProject();
    case Prompts::Answer::No:
        return true;
    case Prompts::Answer::Cancel:
        break;
    }
    return false;
}

bool CAthlodexDoc::AskForSaveIfChanged()
{
    return !(IsShown() && m_bChanged) || AskForSave();
}

bool CAthlodexDoc::OnNewDocument()
{
    if (!m_strPendingPath.isEmpty()) {
        const QString pending = m_strPendingPath;
        m_strPendingPath.clear();
        OpenProjectPath(pending);
        if (IsShown())
            return true;
    }
    if (!m_pView)
        return true;
    if (IsShown() && !AskForSave())
        return false;
    m_strProjectPath.clear();
    m_strReadInPart.clear();
    m_projectCodePage = m_codePage;
    m_bReadInFallback = false;
    ResetRecords();
    m_pView->FillAllTabs();
    m_pView->SetProjectShown(true);
    return true; // the modified flag is left as it was
}

void CAthlodexDoc::OpenProject()
{
    if (!m_pView || !AskForSaveIfChanged())
        return;
    const QString path = Prompts::ChooseOpenFile(FileFilter());
    if (!path.isEmpty())
        OpenFile(path, OpenErrors::Shown);
}

void CAthlodexDoc::OpenProjectPath(const QString& path)
{
    if (!m_pView || !AskForSaveIfChanged())
        return;
    OpenFile(path, OpenErrors::Silent);
}

bool CAthlodexDoc::OpenCommandLineProject(const QString& path)
{
    return m_pView && OpenFile(path, OpenErrors::Shown);
}

// Replaces the records by those of the file. A file that cannot be read, or
// is no project file, changes nothing: the project shown before stays shown
// and editable. A file read only in part is shown with what was read, after
// a message saying where reading stopped, and is not saved over silently.
bool CAthlodexDoc::OpenFile(const QString& path, OpenErrors errors,
                            const std::optional<CodePage>& chosen)
{
    ProjectRecords fresh;
    ProjectReader reader(fresh, path, chosen.value_or(m_codePage));
    if (!chosen && m_fallbackCodePage)
        reader.SetFallbackCodePage(*m_fallbackCodePage);
    const ProjectReader::Status status = reader.ReadFile();
    if (status == ProjectReader::Status::CannotOpen ||
        status == ProjectReader::Status::NotAProject) {
        if (errors == OpenErrors::Shown)
            Prompts::ShowMessage(LangText("ERROR_OPEN_FILE") + QStringLiteral("\n") +
                                 reader.ErrorText());
        return false;
    }
    m_strProjectPath = path;
    m_projectCodePage = reader.UsedCodePage();
    m_bReadInFallback = reader.UsedCodePage().Name() != chosen.value_or(m_codePage).Name();
    m_records = std::move(fresh);
    for (CProgramElement& journal : m_records.journals)
        journal.programs = &m_records.programs;
    m_pView->FillAllTabs();
    m_pView->SetProjectShown(true);
    m_bChanged = false;
    m_strReadInPart.clear();
    if (status == ProjectReader::Status::Partial) {
        m_strReadInPart = reader.ErrorText();
        Prompts::ShowMessage(m_strReadInPart);
    }
    return true;
}

bool CAthlodexDoc::ReopenWithCodePage(const CodePage& codePage)
{
    if (!IsShown() || m_strProjectPath.isEmpty() || !AskForSaveIfChanged())
        return false;
    return OpenFile(m_strProjectPath, OpenErrors::Shown, codePage);
}

bool CAthlodexDoc::WriteTo(const QString& path)
{
    ProjectWriter writer(m_records, path, m_projectCodePage);
    if (!writer.Save()) {
        Prompts::ShowMessage(LangText("ERROR_OPEN_PROJECT_FILE"));
        return false;
    }
    return true;
}

bool CAthlodexDoc::SaveProject()
{
    if (m_strProjectPath.isEmpty())
        return SaveProjectAs();
    if (IsReadInPart()) {
        switch (Prompts::AskChoice(PartialSaveQuestion(), {LangText("SAVE_PARTIAL_SAVE_AS"),
                                                           LangText("SAVE_PARTIAL_OVERWRITE")})) {
        case 0:
            return SaveProjectAs();
        case 1:
            break;
        default:
            return false;
        }
    }
    if (!WriteTo(m_strProjectPath))
        return false;
    m_bChanged = false;
    m_strReadInPart.clear();
    return true;
}

// What saving over a file read only in part would lose.
QString CAthlodexDoc::PartialSaveQuestion() const
{
    return m_strReadInPart + QStringLiteral("\n\n") +
           LangText("SAVE_PARTIAL_QUESTION").arg(m_strProjectPath);
}

bool CAthlodexDoc::SaveProjectAs()
{
    const QString path = Prompts::ChooseSaveFile(FileFilter());
    if (path.isEmpty())
        return false; // cancelled: nothing written, so the changes are still unsaved
    if (!WriteTo(path))
        return false;
    m_strProjectPath = path;
    m_bChanged = false;
    m_strReadInPart.clear(); // the new file holds everything there is
    return true;
}

void CAthlodexDoc::CloseProject()
{
    if (!m_pView || !AskForSaveIfChanged())
        return;
    ResetRecords();
    m_pView->SetProjectShown(false);
    m_bChanged = false;
    m_strReadInPart.clear();
}

bool CAthlodexDoc::CanChangeProgram(qint32 id) const
{
    for (const CProgramElement& journal : m_records.journals) {
        if (journal.programId == id) {
            Prompts::ShowMessage(LangText("PROGRAM_CAN_NOT_CHANGE"));
            return false;
        }
    }
    return true;
}

bool CAthlodexDoc::CanChangeComplex(qint32 id) const
{
    for (const CProgramElement& journal : m_records.journals) {
        if (journal.days.IndexOfId(id) >= 0) {
            Prompts::ShowMessage(LangText("COMPEX_CAN_NOT_CHANGE"));
            return false;
        }
    }
    return true;
}

bool CAthlodexDoc::CanChangePraxis(qint32 id) const
{
    for (const CProgramElement& journal : m_records.journals) {
        for (const CJournalDay& day : journal.days) {
            if (day.entries.IndexOfId(id) >= 0) {
                Prompts::ShowMessage(LangText("PRAXIS_CAN_NOT_CHANGE"));
                return false;
            }
        }
    }
    return true;
}
