/*
 * Keeps the built-in texts in one constant table and serves them in three ways: the whole table as
 * a view, one text found by its key, and a list of the keys. CLangDictionary::LoadDefaults walks
 * the view and copies its rows into the dictionary, where a language file can then replace them.
 * The lookup of one text goes to the table itself, so it works while no dictionary exists and
 * takes no notice of a loaded language. The table never changes, so the calls need no set-up or
 * order.
 */
#include "defaulttexts.h"

#include <cstring>
#include <iterator>

namespace {

// The source file is UTF-8; the journal status header is Cyrillic on purpose
// and "set №" carries the numero sign (U+2116).
constexpr DefaultText kDefaultTexts[] = {
    // Exercises tab
    {"ADD_PRAXIS_BUTTON", "Add"},
    {"DEL_PRAXIS_BUTTON", "Del"},
    {"PRAXIS_NAME_STATIC", "Exercise name:"},
    {"PRAXIS_MUSCLE_STATIC", "Muscle group:"},
    {"PRAXIS_DESCR_STATIC", "Description:"},
    {"PRAXIS_IMAGE_STATIC", "Image:"},
    {"PRAXIS_IMAGE_STAT_STATIC", "No image"},
    {"PRAXIS_IMAGE_ADD", "Add image"},
    {"PRAXIS_IMAGE_CHANGE", "Change image"},
    {"PRAXIS_UNIQUE_NAME", "Exercise name"},
    {"PRAXIS_NEW_MUSCLE_NAME", "Muscle group"},
    {"PRAXIS_NEW_DESCR_NAME", "Exercise description"},
    {"PRAXIS_ERROR_EMPTY_NAME", "Exercise name can't be empty"},
    {"PRAXIS_ERROR_LOAD_IMAGE", "Can't open picture"},
    {"PRAXIS_COL_NAME", "Exercise name"},
    {"PRAXIS_COL_MUSCLE", "Muscle group"},
    {"PRAXIS_COL_DESCR", "Description"},
    // Complexes tab
    {"ADD_COMPLEX_BUTTON", "Add"},
    {"DEL_COMPLEX_BUTTON", "Del"},
    {"COMPLEX_NAME_STATIC", "Complex name:"},
    {"COMPLEX_MUSCLE_STATIC", "Muscle name:"},
    {"COMPLEX_PRAX_EL_STATIC", "Exercise list:"},
    {"COMPLEX_ADD_PRAX_EL_BT", "Add"},
    {"COMPLEX_DEL_PRAX_EL_BT", "Del"},
    {"COMPLEX_ERROR_EMPTY_NAME", "Complex name can't be empty"},
    {"COMPLEX_UNIQUE_NAME", "Complex"},
    {"COMPLEX_NEW_MUSCLE_NAME", "Group muscle"},
    {"COMPLEX_COL_NAME", "Complex"},
    {"COMPLEX_COL_MUSCLE", "Group muscle"},
    {"COMPLEX_COL_LIST_PRAXIS", "Exercise list"},
    // Columns of the exercise-entry list
    {"PRAX_ELEM_COL_NAME", "Exercise name"},
    {"PRAX_ELEM_COL_APPROACH_NUM", "set №"},
    {"PRAX_ELEM_COL_REPET_NUM", "Reps"},
    {"PRAX_ELEM_COL_WEIGHT_NUM", "Weight"},
    {"PRAX_ELEM_COL_TIMEOUT", "Timeout"},
    // Programs tab
    {"ADD_PROGRAM_BUTTON", "Add"},
    {"DEL_PROGRAM_BUTTON", "Del"},
    {"PROGRAM_NAME_STATIC", "Program name:"},
    {"PROGRAM_DURATION_STATIC", "Duration:"},
    {"PROGRAM_DURATION_METRIC_STATIC", "days"},
    {"PROGRAM_DAY_STATIC", "Days:"},
    {"PROGRAM_ADD_DAY_BT", "Add day"},
    {"PROGRAM_DEL_DAY_BT", "Del"},
    {"PROGRAM_ERROR_EMPTY_NAME", "Program name can not be empty"},
    {"PROGRAM_ERROR_UNIQUE_NAME", "Program with this name already exists"},
    {"PROGRAM_MODIFY_JOURNAL_NAME", "Journal name"},
    {"PROGRAM_UNIQUE_NAME", "Progarm name"},
    {"PROGRAM_DAY_METRIC", "day"},
    {"PROGRAM_DAY_RELAX", "Relax"},
    {"PROGRAM_COL_NAME", "Program name"},
    {"PROGRAM_COL_DURATION", "Duration"},
    // Journal tab
    {"JOURNAL_NAME_STATIC", "Journal:"},
    {"JOURNAL_PROGRAM_STATIC", "Program:"},
    {"JOURNAL_BEGIN_STATIC", "Begin day:"},
    {"JOURNAL_DURATION_STATIC", "Duration:"},
    {"JOURNAL_STATUS_STATIC", "Status:"},
    {"JOURNAL_ERROR_NOT_PROGRAM", "Need before create program"},
    {"JOURNAL_COL_NAME", "Journal"},
    {"JOURNAL_COL_PROGRAM", "Program"},
    {"JOURNAL_COL_BEGIN", "Begin"},
    {"JOURNAL_COL_DURATION", "Duration"},
    {"JOURNAL_COL_STATUS", "Статус"},
    {"JOURNAL_DAY_COL_NAME", "Journal"},
    {"JOURNAL_DAY_COL_COMPLEX", "Complex"},
    {"JOURNAL_DAY_COL_PRAXIS", "Exercise"},
    {"JOURNAL_DAY_NUM_APPROACH", "set №"},
    {"JOURNAL_DAY_REPET", "Reps count"},
    {"JOURNAL_DAY_WEIGHT", "Weight"},
    {"JOURNAL_DAY_REPET_COMPL", "Reps done"},
    {"JOURNAL_DAY_WEIGHT_COMPL", "With weight"},
    {"ADD_JOURNAL_BUTTON", "Add"},
    {"DEL_JOURNAL_BUTTON", "Del"},
    // Held for language files; no window asks for them
    {"MODIFY_JOURNAL_NAME_STATIC", "Journal name:"},
    {"MODIFY_JOURNAL_PROG_NAME_STATIC", "Progaram:"},
    {"MODIFY_JOURNAL_BEGIN_DATE_STATIC", "Begin date:"},
    {"MODIFY_JOURNAL_ADD_BUTTON", "Add"},
    {"MODIFY_JOURNAL_DEL_BUTTON", "Del"},
    {"MODIFY_JOURNAL_DLG_NAME", "Create journal"},
    // Held for language files; no window asks for them
    {"MODIFY_PRAX_ELEM_DLG_NAME_ADD", "Add exercise"},
    {"MODIFY_PRAX_ELEM_DLG_NAME_CHANGE", "Changing exercise"},
    {"MODIFY_PRAX_ELEM_NAME_STATIC", "Exercise type:"},
    {"MODIFY_PRAX_ELEM_TIMEOUT_STATIC", "Time out:"},
    {"MODIFY_PRAX_ELEM_TIMEOUT_METRIC", "min"},
    {"MODIFY_PRAX_ELEM_ADD_APPROACH_BT", "Add"},
    {"MODIFY_PRAX_ELEM_DEL_APPROACH_BT", "Del"},
    {"MODIFY_PRAX_ELEM_DEL_BT", "Del"},
    {"MODIFY_PRAX_ELEM_COL_APPROACH_NUM", "set №"},
    {"MODIFY_PRAX_ELEM_COL_REPET_NUM", "Reps count"},
    {"MODIFY_PRAX_ELEM_COL_WEIGHT", "Weight"},
    // Messages and the update reminder
    {"APPLICATION_ERROR_STR", "Application error"},
    {"ERROR_START_EXPLORER", "Error start browser"},
    {"CHECK_UPDATE", "Check update!"},
    {"UPDATE_CANCEL", "Cancel"},
    {"REQUARE_UPDATE1", "Current version -"},
    {"REQUARE_UPDATE2", ".You can check new version:"},
    {"ERROR_OPEN_PROJECT_FILE", "Error project file"},
    {"ASK_FOR_SAVE", "Save project?"},
    {"ERROR_OPEN_FILE", "Error open file"},
    // Tabs
    {"TAB_PRAXIS_NAME", "Exercises"},
    {"TAB_COMPLEX_NAME", "Complex"},
    {"TAB_PROGRAM_NAME", "Program"},
    {"TAB_JOURNAL_NAME", "Journal"},
    // Held for language files; no window asks for them
    {"CHANGE_LANGUAGE_DLG", "Change language"},
    {"CHANGE_LANGUAGE_DLG_STATIC", "Select language"},
    {"CHANGE_LANGUAGE_OK_BT", "Select"},
    {"CHANGE_LANGUAGE_CANCEL_BT", "Cancel"},
    // Create-journal dialog
    {"MODIFY_PROG_EL_CAPTION", "Create journal"},
    {"MODIFY_PROG_EL_JOURNAL_NAME", "Journal name"},
    {"MODIFY_PROG_EL_PROGRAM_NAME", "Program"},
    {"MODIFY_PROG_EL_BEGIN_DAY", "Begin day"},
    {"MODIFY_PROG_EL_BT_OK", "Add"},
    {"MODIFY_PROG_EL_BT_CANCEL", "Del"},
    // Exercise-entry dialog
    {"MODIFY_PRAX_EL_CAPTION_DLG_CHANGE", "Changing exercise"},
    {"MODIFY_PRAX_EL_CAPTION_DLG_ADD", "Adding exercise"},
    {"MODIFY_PRAX_EL_BT_ADD", "Add"},
    {"MODIFY_PRAX_EL_BT_CAHNGE", "Change"},
    {"MODIFY_PRAX_EL_BT_CANCEL", "Cancel"},
    {"MODIFY_PRAX_EL_ADD_APPROACH", "Add"},
    {"MODIFY_PRAX_EL_DEL_APPROACH", "Del"},
    {"MODIFY_PRAX_EL_PRAX_TYPE", "Exercise type"},
    {"MODIFY_PRAX_EL_TIME_OUT", "Time out:"},
    {"MODIFY_PRAX_EL_METRIC", "min"},
    {"MODIFY_PRAX_EL_APPROACH_NUM", "set №"},
    {"MODIFY_PRAX_EL_REP_COUNT", "Reps count"},
    {"MODIFY_PRAX_EL_WEIGHT", "Weight"},
    // Menus
    {"MENU_ITEM_FILE", "File"},
    {"MENU_ITEM_SETTINGS", "Settings"},
    {"MENU_ITEM_HELP", "Help"},
    {"MENU_ITEM_FILE_NEW", "New"},
    {"MENU_ITEM_FILE_OPEN", "Open"},
    {"MENU_ITEM_FILE_SAVE", "Save"},
    {"MENU_ITEM_FILE_SAVE_AS", "SaveAs"},
    {"MENU_ITEM_FILE_CLOSE", "Close"},
    {"MENU_ITEM_FILE_EXIT", "Exit"},
    {"MENU_ITEM_SETTINGS_LANG", "Change language"},
    {"MENU_ITEM_HELP_HELP", "Help"},
    {"MENU_ITEM_HELP_CHECK_UPDATE", "Check update"},
    {"MENU_ITEM_HELP_ABOUT", "About..."},
    // Messages of the journal guards
    {"PRAXIS_CAN_NOT_CHANGE", "This exercise in journal. You can't change it"},
    {"COMPEX_CAN_NOT_CHANGE", "This complex in journal. You can't change it"},
    {"PROGRAM_CAN_NOT_CHANGE", "This program in journal. You can't change it"},
    // Texts of the windows, commands and messages that the first language
    // files did not have: English here, translated in the shipped files.
    {"STATUS_READY", "Ready"},
    {"TITLE_UNTITLED", "Untitled"},
    {"TOOLBAR_STANDARD", "Standard"},
    {"TOOLTIP_NEW", "New"},
    {"STATUS_TIP_NEW", "Create a new document"},
    {"TOOLTIP_OPEN", "Open"},
    {"STATUS_TIP_OPEN", "Open an existing document"},
    {"TOOLTIP_SAVE", "Save"},
    {"TOOLTIP_PRINT", "Print"},
    {"STATUS_TIP_PRINT", "Print the active document"},
    {"STATUS_TIP_EXIT", "Quit the application; prompts to save documents"},
    {"TOOLTIP_ABOUT", "About"},
    {"STATUS_TIP_ABOUT", "Display program information, version number and copyright"},
    {"MENU_ITEM_FILE_REOPEN_ENCODING", "Reopen with &Encoding"},
    {"MENU_ITEM_FILE_PRINT", "Print"},
    {"CODE_PAGE_NOT_UTF8", "%1 (the file is not UTF-8)"},
    {"FILTER_PROJECT", "Athlodex Files (*.qx)"},
    {"FILTER_PICTURE", "JPEG Files (*.jpg *.bmp *.gif)"},
    {"ABOUT_VERSION", "%1 Version %2"},
    {"SAVE_PARTIAL_QUESTION",
     "Saving over \"%1\" would replace it with only what was read: everything in the file that "
     "could not be read would be lost. Save the project under another name instead?"},
    {"SAVE_PARTIAL_SAVE_AS", "Save As..."},
    {"SAVE_PARTIAL_OVERWRITE", "Overwrite"},
    {"FILE_THE_FILE", "The file"},
    {"FILE_CANNOT_OPEN", "%1 cannot be opened: %2."},
    {"FILE_NOT_EXIST", "the file does not exist"},
    {"FILE_IS_FOLDER", "it is a folder"},
    {"FILE_NOT_REGULAR", "it is not a regular file"},
    {"FILE_NO_PERMISSION", "permission to read it is denied"},
    {"FILE_READ_FAILED", "reading it failed (%1)"},
    {"FILE_NOT_PROJECT", "%1 is not an Athlodex project file."},
    {"FILE_CUT_OFF",
     "%1 ends inside the element %2 (its closing tag </%2> is missing): the file was cut off, "
     "and the records after the cut are missing. Only the complete records before it were read."},
    {"FILE_BAD_START_DATE",
     "%1 was read only up to the journal \"%2\", whose start date is invalid (day %3, month %4, "
     "year %5)."},
    {"FILE_RECORDS_SKIPPED",
     "%1 is damaged: records that could not be read were skipped at %2 place(s), the first at "
     "line %3. Everything else was read."},
    {"READ_SET_IDS_RENEWED",
     "Journal sets whose identifier another set already had were given new ones: %1."},
    {"PROGRAM_MOVE_DAY_UP", "Move day up (Ctrl+Up)"},
    {"PROGRAM_MOVE_DAY_DOWN", "Move day down (Ctrl+Down)"},
    {"JOURNAL_ERROR_PROGRAM_MISSING",
     "The journal \"%1\" cannot be listed: its program is not in the project. The journal list "
     "stays empty."},
    {"MODIFY_PROG_EL_NO_SUCH_PROGRAM", "Choose a program from the list."},
    {"MODIFY_PRAX_EL_NO_PRAXIS", "Add an exercise in the Exercises tab first."},
    {"MODIFY_PRAX_EL_REST_TOO_LONG", "The rest time can be at most 2147483647 minutes."},
    {"FILTER_ALL_PICTURES", "All pictures (%1)"},
    {"MENU_ITEM_FILE_RECENT", "Recent &Projects"},
    {"MENU_ITEM_FILE_RESTORE_BACKUP", "Restore &Backup…"},
    {"TITLE_READ_ONLY", "%1 (read-only)"},
    {"RECENT_PROJECT_MISSING",
     "The project \"%1\" cannot be found: it was moved, renamed or deleted. It is removed from "
     "the recent projects."},
    {"NO_BROWSER",
     "No web browser could be started: none seems to be set up on this computer.\n\nTo open the "
     "page, copy this address into a web browser:\n%1"},
    {"BACKUP_NONE",
     "There are no backups yet. Each time a save replaces a project file, the version it "
     "replaces is kept."},
    {"BACKUP_DLG_TITLE", "Restore Backup"},
    {"BACKUP_DLG_TEXT",
     "Before a save replaces a project file, the version it replaces is kept here. The chosen "
     "version opens as a new project that is not saved yet: use Save As to keep it."},
    {"BACKUP_COL_PROJECT", "Project"},
    {"BACKUP_COL_SAVED", "Saved"},
    {"BACKUP_COL_SIZE", "Size"},
    {"BACKUP_CANNOT_KEEP",
     "The version of \"%1\" that this save replaces cannot be kept as a backup: %2.\n\nSave "
     "anyway?"},
    {"FILE_CANNOT_WRITE", "%1 could not be written: %2."},
    {"FILE_INCOMPLETE", "only %1 of %2 bytes reached the file"},
    {"FILE_WRITING_FAILED", "writing %1 failed: %2"},
    {"FILE_READING_FAILED", "reading %1 failed: %2"},
    {"PICTURE_CANNOT_WRITE",
     "The picture %1 could not be written: %2. The project file keeps its previous version."},
    {"BACKUP_FOLDER_NOT_WRITABLE", "the folder \"%1\" cannot be written to"},
    {"LOCK_OPEN_QUESTION",
     "\"%1\" is already open in another Athlodex (%2).\n\nIf both change it, the one saved last "
     "replaces the changes of the other. Open it read-only (Save As keeps changes under another "
     "name), or open it anyway?"},
    {"LOCK_OPEN_READ_ONLY", "Open Read-Only"},
    {"LOCK_OPEN_ANYWAY", "Open Anyway"},
    {"LOCK_NOT_SAVED_OVER",
     "\"%1\" is open in another Athlodex (%2), so it is not saved over. Save the project under "
     "another name."},
    {"LOCK_READ_ONLY_SAVE",
     "\"%1\" is open read-only: another Athlodex has it open. Save the project under another "
     "name?"},
    {"LOCK_HOLDER", "process %1 on %2"},
    {"LOCK_UNREADABLE",
     "The lock file \"%1\" of \"%2\" cannot be read: it is empty or damaged, so it does not "
     "tell whether another Athlodex has the project open."},
    {"LOCK_UNREADABLE_OPEN",
     "Open the project read-only, or open it anyway (this window's lock then takes the place of "
     "the lock file)?"},
    {"LOCK_UNREADABLE_SAVE",
     "Save over the project anyway (this window's lock then takes the place of the lock file)?"},
    {"FILE_CHANGED_ON_DISK",
     "\"%1\" has been changed by another program (or on another computer) since it was opened "
     "or last saved here."},
    {"SAVE_CHANGED_ON_DISK",
     "Saving over it replaces those changes with this window's project. Save the project under "
     "another name instead?"},
    {"RELOAD_QUESTION", "Read it again, to show what it holds now?"},
    {"RELOAD_DISCARD_QUESTION",
     "Read it again, to show what it holds now? The changes made here since the last save would "
     "be lost."},
    // Progress window, the commands that open it, and the rest timer
    {"PRAXIS_PROGRESS_BUTTON", "Progress"},
    {"JOURNAL_DAY_PROGRESS", "Progress of the exercise"},
    {"JOURNAL_DAY_DONE_SET", "Set done as planned"},
    {"JOURNAL_DAY_DONE_ENTRY", "All sets of this exercise done as planned"},
    {"JOURNAL_DAY_DONE_DAY", "Whole day done as planned"},
    {"PROGRESS_TITLE", "Progress"},
    {"PROGRESS_FIGURE", "Figure:"},
    {"PROGRESS_TOP_WEIGHT", "Heaviest weight"},
    {"PROGRESS_E1RM", "Estimated 1RM"},
    {"PROGRESS_VOLUME", "Volume"},
    {"PROGRESS_REPS", "Reps done"},
    {"PROGRESS_MOST_REPS", "Most reps in a set"},
    {"PROGRESS_BEST_VOLUME", "Best day's volume"},
    {"PROGRESS_COL_RECORD", "Personal record"},
    {"PROGRESS_COL_VALUE", "Value"},
    {"PROGRESS_COL_DATE", "First reached"},
    {"PROGRESS_RECORDS", "Personal records"},
    {"PROGRESS_RECORDS_HINT", "Double-click a record to show its date in the journal."},
    {"PROGRESS_NO_WORK", "No work has been recorded for this exercise yet."},
    {"PROGRESS_SAVE_IMAGE", "Save as image"},
    {"PROGRESS_ERROR_SAVE_IMAGE", "The picture could not be saved:"},
    {"REST_TIMER_CAPTION", "Rest:"},
    {"REST_TIMER_IDLE", "Rest"},
    {"REST_TIMER_SKIP", "Skip"},
    {"REST_TIMER_OVER", "Rest is over"},
    {"REST_TIMER_OVER_TEXT", "Time for the next set."},
};

} // namespace

// Rows can be added without touching a count, since the array takes its length from its
// initialiser. Long texts are written as neighbouring literals that are joined with nothing
// between them, so the space at the end of a piece is part of the text. Markers such as %1 stay in
// the text for the caller to fill: FILE_CUT_OFF has %2 twice, and one arg() value replaces both. A
// key is also the link to language files: renamed here alone, it no longer meets a file's entry
// under the old name, and the built-in wording stays.
std::span<const DefaultText> DefaultTexts()
{
    // The array converts to a span that carries its address and length, so no row is copied. The
    // table has static storage: the span, and the key and text pointers in its rows, can be kept
    // until the program ends. Being constexpr, the table is filled before the constructor of any
    // global object runs, so this can be called from one.
    return kDefaultTexts;
}

// Compares the key with the rows in turn and decodes the first that matches. The key must be a
// non-null string ending in a zero byte, because strcmp reads up to that byte. Letter case counts,
// so "file_is_folder" does not find FILE_IS_FOLDER. LangTextOrBuiltIn comes here only while there
// is no dictionary. Unlike CLangDictionary::GetText, this does not add a key it cannot find, so
// asking leaves no trace. Markers are returned unfilled.
QString BuiltInText(const char* key)
{
    // strcmp compares the characters; == on the two pointers would compare addresses, and equal
    // literals in different source files need not share one. If two rows had the same key, the
    // later one would never be returned here. The text is decoded as UTF-8 because some rows go
    // beyond ASCII: the numero sign in PRAX_ELEM_COL_APPROACH_NUM is the three bytes E2 84 96,
    // which become the single character U+2116. Decoded as Latin-1 they would become three, and
    // "set №" would be seven characters long instead of five.
    for (const DefaultText& entry : kDefaultTexts)
        if (std::strcmp(entry.key, key) == 0)
            return QString::fromUtf8(entry.text);
    // No row has the key: the result is a default QString, for which isEmpty() is true, and
    // nothing is reported. To a caller an unknown key looks the same as a row with an empty text,
    // so a misspelt key shows up only as a missing text.
    return {};
}

// Entry i of the list is the key of row i of DefaultTexts(), since each row is appended once and
// none is sorted or dropped: entry 0 is ADD_PRAXIS_BUTTON, the last is REST_TIMER_OVER_TEXT. A
// repeated key would therefore appear twice. The list comes from the table and not from the
// dictionary, so keys that only a language file brings, or that GetText adds for an unknown
// lookup, are not in it.
QStringList DefaultKeys()
{
    // Each call builds a new list that belongs to the caller. Its strings hold their own
    // characters, decoded from the literals, so changing, sorting or clearing the list touches
    // neither the table nor the list of another call.
    QStringList keys;
    // std::size takes the number of rows from the array's type, so it follows the table. Reserving
    // that many places spares the list from moving its strings to larger storage as it grows. It
    // sets the capacity and not the length: the list is still empty, and the first append lands at
    // index 0. resize() would put that many empty strings ahead of the keys.
    keys.reserve(std::size(kDefaultTexts));
    // The keys are plain ASCII, so Latin-1 decoding makes exactly one character of each byte.
    // LoadDefaults decodes them the same way and LangText wraps its key in a QLatin1String, so a
    // key from this list equals the one under which the dictionary stores the text. A letter
    // outside ASCII, held in this UTF-8 source as two or more bytes, would come out as that many
    // separate characters.
    for (const DefaultText& entry : kDefaultTexts)
        keys.append(QString::fromLatin1(entry.key));
    // The length equals DefaultTexts().size(), and returning by value hands the strings over
    // without copying them.
    return keys;
}
