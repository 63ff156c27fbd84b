#include "defaulttexts.h"

#include <cstring>
#include <iterator>

namespace {

// The source file is UTF-8.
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
    {"PRAXIS_ERROR_EMPTY_NAME", "The exercise name can't be empty."},
    {"PRAXIS_ERROR_LOAD_IMAGE", "The picture can't be opened."},
    {"PRAXIS_COL_NAME", "Exercise name"},
    {"PRAXIS_COL_MUSCLE", "Muscle group"},
    {"PRAXIS_COL_DESCR", "Description"},
    // Complexes tab
    {"ADD_COMPLEX_BUTTON", "Add"},
    {"DEL_COMPLEX_BUTTON", "Del"},
    {"COMPLEX_NAME_STATIC", "Complex name:"},
    {"COMPLEX_MUSCLE_STATIC", "Muscle group:"},
    {"COMPLEX_PRAX_EL_STATIC", "Exercise list:"},
    {"COMPLEX_ADD_PRAX_EL_BT", "Add"},
    {"COMPLEX_DEL_PRAX_EL_BT", "Del"},
    {"COMPLEX_ERROR_EMPTY_NAME", "The complex name can't be empty."},
    {"COMPLEX_UNIQUE_NAME", "Complex"},
    {"COMPLEX_NEW_MUSCLE_NAME", "Muscle group"},
    {"COMPLEX_COL_NAME", "Complex"},
    {"COMPLEX_COL_MUSCLE", "Muscle group"},
    {"COMPLEX_COL_LIST_PRAXIS", "Exercises"},
    // Columns of the exercise-entry list
    {"PRAX_ELEM_COL_NAME", "Exercise name"},
    {"PRAX_ELEM_COL_APPROACH_NUM", "Set"},
    {"PRAX_ELEM_COL_REPET_NUM", "Reps"},
    {"PRAX_ELEM_COL_WEIGHT_NUM", "Weight"},
    {"PRAX_ELEM_COL_TIMEOUT", "Rest (min)"},
    // Programs tab
    {"ADD_PROGRAM_BUTTON", "Add"},
    {"DEL_PROGRAM_BUTTON", "Del"},
    {"PROGRAM_NAME_STATIC", "Program name:"},
    {"PROGRAM_DURATION_STATIC", "Duration:"},
    {"PROGRAM_DURATION_METRIC_STATIC", "days"},
    {"PROGRAM_DAY_STATIC", "Days:"},
    {"PROGRAM_ADD_DAY_BT", "Add day"},
    {"PROGRAM_DEL_DAY_BT", "Del"},
    {"PROGRAM_ERROR_EMPTY_NAME", "The program name can't be empty."},
    {"PROGRAM_ERROR_UNIQUE_NAME", "A program with this name already exists."},
    {"PROGRAM_MODIFY_JOURNAL_NAME", "Journal name"},
    {"PROGRAM_UNIQUE_NAME", "Program name"},
    {"PROGRAM_DAY_METRIC", "Day %1"},
    {"PROGRAM_DAY_RELAX", "Relax"},
    {"PROGRAM_COL_NAME", "Program name"},
    {"PROGRAM_COL_DURATION", "Duration"},
    // Journal tab
    {"JOURNAL_NAME_STATIC", "Journal:"},
    {"JOURNAL_PROGRAM_STATIC", "Program:"},
    {"JOURNAL_BEGIN_STATIC", "Start date:"},
    {"JOURNAL_DURATION_STATIC", "Duration:"},
    {"JOURNAL_STATUS_STATIC", "Status:"},
    {"JOURNAL_ERROR_NOT_PROGRAM",
     "A journal is started from a program: make one in the Programs tab first."},
    {"JOURNAL_COL_NAME", "Journal"},
    {"JOURNAL_COL_PROGRAM", "Program"},
    {"JOURNAL_COL_BEGIN", "Start date"},
    {"JOURNAL_COL_DURATION", "Duration"},
    {"JOURNAL_COL_STATUS", "Status"},
    {"JOURNAL_DAY_COL_NAME", "Journal"},
    {"JOURNAL_DAY_COL_COMPLEX", "Complex"},
    {"JOURNAL_DAY_COL_PRAXIS", "Exercise"},
    {"JOURNAL_DAY_NUM_APPROACH", "Set"},
    {"JOURNAL_DAY_REPET", "Reps"},
    {"JOURNAL_DAY_WEIGHT", "Weight"},
    {"JOURNAL_DAY_REPET_COMPL", "Reps done"},
    {"JOURNAL_DAY_WEIGHT_COMPL", "With weight"},
    {"ADD_JOURNAL_BUTTON", "Add"},
    {"DEL_JOURNAL_BUTTON", "Del"},
    // Held for language files; no window asks for them
    {"MODIFY_JOURNAL_NAME_STATIC", "Journal name:"},
    {"MODIFY_JOURNAL_PROG_NAME_STATIC", "Program:"},
    {"MODIFY_JOURNAL_BEGIN_DATE_STATIC", "Start date:"},
    {"MODIFY_JOURNAL_ADD_BUTTON", "Add"},
    {"MODIFY_JOURNAL_DEL_BUTTON", "Cancel"},
    {"MODIFY_JOURNAL_DLG_NAME", "Create journal"},
    // Held for language files; no window asks for them
    {"MODIFY_PRAX_ELEM_DLG_NAME_ADD", "Add exercise"},
    {"MODIFY_PRAX_ELEM_DLG_NAME_CHANGE", "Change exercise"},
    {"MODIFY_PRAX_ELEM_NAME_STATIC", "Exercise:"},
    {"MODIFY_PRAX_ELEM_TIMEOUT_STATIC", "Rest:"},
    {"MODIFY_PRAX_ELEM_TIMEOUT_METRIC", "min"},
    {"MODIFY_PRAX_ELEM_ADD_APPROACH_BT", "Add"},
    {"MODIFY_PRAX_ELEM_DEL_APPROACH_BT", "Del"},
    {"MODIFY_PRAX_ELEM_DEL_BT", "Cancel"},
    {"MODIFY_PRAX_ELEM_COL_APPROACH_NUM", "Set"},
    {"MODIFY_PRAX_ELEM_COL_REPET_NUM", "Reps"},
    {"MODIFY_PRAX_ELEM_COL_WEIGHT", "Weight"},
    // Messages and the update reminder
    {"APPLICATION_ERROR_STR", "Application error"},
    {"ERROR_START_EXPLORER", "The web browser could not be started: the address is not valid."},
    {"CHECK_UPDATE", "Check for updates"},
    {"UPDATE_CANCEL", "Cancel"},
    {"REQUARE_UPDATE1", "Current version:"},
    {"REQUARE_UPDATE2", ". A new version may be waiting here:"},
    {"ERROR_OPEN_PROJECT_FILE", "The project could not be saved."},
    {"ASK_FOR_SAVE", "Save project?"},
    {"ERROR_OPEN_FILE", "Could not open the file"},
    // Tabs
    {"TAB_PRAXIS_NAME", "Exercises"},
    {"TAB_COMPLEX_NAME", "Complexes"},
    {"TAB_PROGRAM_NAME", "Programs"},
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
    {"MODIFY_PROG_EL_BEGIN_DAY", "Start date"},
    {"MODIFY_PROG_EL_BT_OK", "Add"},
    {"MODIFY_PROG_EL_BT_CANCEL", "Cancel"},
    // Exercise-entry dialog
    {"MODIFY_PRAX_EL_CAPTION_DLG_CHANGE", "Change exercise"},
    {"MODIFY_PRAX_EL_CAPTION_DLG_ADD", "Add exercise"},
    {"MODIFY_PRAX_EL_BT_ADD", "Add"},
    {"MODIFY_PRAX_EL_BT_CAHNGE", "Change"},
    {"MODIFY_PRAX_EL_BT_CANCEL", "Cancel"},
    {"MODIFY_PRAX_EL_ADD_APPROACH", "Add"},
    {"MODIFY_PRAX_EL_DEL_APPROACH", "Del"},
    {"MODIFY_PRAX_EL_PRAX_TYPE", "Exercise"},
    {"MODIFY_PRAX_EL_TIME_OUT", "Rest:"},
    {"MODIFY_PRAX_EL_METRIC", "min"},
    {"MODIFY_PRAX_EL_APPROACH_NUM", "Set"},
    {"MODIFY_PRAX_EL_REP_COUNT", "Reps"},
    {"MODIFY_PRAX_EL_WEIGHT", "Weight"},
    // Menus
    {"MENU_ITEM_FILE", "&File"},
    {"MENU_ITEM_SETTINGS", "&Settings"},
    {"MENU_ITEM_HELP", "&Help"},
    {"MENU_ITEM_FILE_NEW", "&New"},
    {"MENU_ITEM_FILE_OPEN", "&Open..."},
    {"MENU_ITEM_FILE_SAVE", "&Save"},
    {"MENU_ITEM_FILE_SAVE_AS", "Save &As..."},
    {"MENU_ITEM_FILE_CLOSE", "&Close"},
    {"MENU_ITEM_FILE_EXIT", "E&xit"},
    {"MENU_ITEM_SETTINGS_LANG", "Change language"},
    {"MENU_ITEM_HELP_HELP", "&Help"},
    {"MENU_ITEM_HELP_CHECK_UPDATE", "Check for &Updates"},
    {"MENU_ITEM_HELP_ABOUT", "&About Athlodex..."},
    // Messages of the journal guards
    {"PRAXIS_CAN_NOT_CHANGE", "This exercise is used by a journal and can't be changed."},
    {"COMPEX_CAN_NOT_CHANGE", "This complex is used by a journal and can't be changed."},
    {"PROGRAM_CAN_NOT_CHANGE", "This program is used by a journal and can't be changed."},
    // Texts of the windows, commands and messages that the first language
    // files did not have: English here, translated in the shipped files.
    {"STATUS_READY", "Ready"},
    {"TITLE_UNTITLED", "Untitled"},
    {"TOOLBAR_STANDARD", "Standard"},
    {"TOOLTIP_NEW", "New"},
    {"STATUS_TIP_NEW", "Start a new project"},
    {"TOOLTIP_OPEN", "Open"},
    {"STATUS_TIP_OPEN", "Open a project file"},
    {"TOOLTIP_SAVE", "Save"},
    {"TOOLTIP_PRINT", "Print"},
    {"STATUS_TIP_PRINT", "Print what the shown tab holds"},
    {"STATUS_TIP_EXIT", "Quit Athlodex; asks whether to save a changed project"},
    {"TOOLTIP_ABOUT", "About"},
    {"STATUS_TIP_ABOUT", "Show the program's version and copyright"},
    {"MENU_ITEM_FILE_REOPEN_ENCODING", "Reopen with &Encoding"},
    {"MENU_ITEM_FILE_PRINT", "&Print..."},
    {"CODE_PAGE_NOT_UTF8", "%1 (the file is not UTF-8)"},
    {"FILTER_PROJECT", "Athlodex Files (*.qx)"},
    {"FILTER_PICTURE", "JPEG Files (*.jpg *.jpeg)"},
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
    {"BACKUP_COL_FOLDER", "Folder"},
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
    // Edit menu, the names of the commands of the undo history, and what a
    // deletion leaves in the status bar
    {"MENU_ITEM_EDIT", "&Edit"},
    {"MENU_ITEM_EDIT_UNDO", "&Undo"},
    {"MENU_ITEM_EDIT_REDO", "&Redo"},
    {"MENU_ITEM_EDIT_UNDO_NAMED", "&Undo %1"},
    {"MENU_ITEM_EDIT_REDO_NAMED", "&Redo %1"},
    {"STATUS_TIP_UNDO", "Undo the last change"},
    {"STATUS_TIP_REDO", "Redo the change last undone"},
    {"UNDO_ADD_PRAXIS", "Add exercise '%1'"},
    {"UNDO_DELETE_PRAXIS", "Delete exercise '%1'"},
    {"UNDO_RENAME_PRAXIS", "Rename exercise '%1' to '%2'"},
    {"UNDO_PRAXIS_MUSCLE", "Change muscle group of exercise '%1'"},
    {"UNDO_PRAXIS_DESCR", "Change description of exercise '%1'"},
    {"UNDO_PRAXIS_PICTURE", "Change picture of exercise '%1'"},
    {"UNDO_ADD_COMPLEX", "Add complex '%1'"},
    {"UNDO_DELETE_COMPLEX", "Delete complex '%1'"},
    {"UNDO_RENAME_COMPLEX", "Rename complex '%1' to '%2'"},
    {"UNDO_COMPLEX_MUSCLE", "Change muscle group of complex '%1'"},
    {"UNDO_ADD_ENTRY", "Add '%1' to complex '%2'"},
    {"UNDO_CHANGE_ENTRY", "Change '%1' in complex '%2'"},
    {"UNDO_DELETE_ENTRY", "Delete '%1' from complex '%2'"},
    {"UNDO_ADD_PROGRAM", "Add program '%1'"},
    {"UNDO_DELETE_PROGRAM", "Delete program '%1'"},
    {"UNDO_RENAME_PROGRAM", "Rename program '%1' to '%2'"},
    {"UNDO_ADD_DAY", "Add a day to program '%1'"},
    {"UNDO_DELETE_DAY", "Delete day %2 of program '%1'"},
    {"UNDO_MOVE_DAY", "Move day %2 of program '%1'"},
    {"UNDO_CHOOSE_DAY", "Change day %2 of program '%1'"},
    {"UNDO_ADD_JOURNAL", "Add journal '%1'"},
    {"UNDO_DELETE_JOURNAL", "Delete journal '%1'"},
    {"UNDO_ENTER_RESULT", "Enter a result of '%1'"},
    {"UNDO_DONE_SET", "Set of '%1' done as planned"},
    {"UNDO_DONE_ENTRY", "Sets of '%1' done as planned"},
    {"UNDO_DONE_DAY", "Day of journal '%1' done as planned"},
    {"UNDO_REOPEN", "Reopen with encoding %1"},
    {"DELETED_PRAXIS", "Exercise '%1' deleted — Ctrl+Z restores it"},
    {"DELETED_PRAXIS_ENTRIES",
     "Exercise '%1' deleted with its entries in complexes (%2) — Ctrl+Z restores them"},
    {"DELETED_COMPLEX", "Complex '%1' deleted — Ctrl+Z restores it"},
    {"DELETED_COMPLEX_DAY",
     "Complex '%1' deleted; 1 program day became a rest day — Ctrl+Z restores them"},
    {"DELETED_COMPLEX_DAYS",
     "Complex '%1' deleted; %2 program days became rest days — Ctrl+Z restores them"},
    {"DELETED_PROGRAM", "Program '%1' deleted — Ctrl+Z restores it"},
    {"DELETED_JOURNAL", "Journal '%1' deleted — Ctrl+Z restores it"},
    {"DELETED_ENTRY", "'%1' deleted from complex '%2' — Ctrl+Z restores it"},
    {"DELETED_DAY", "Day %2 of program '%1' deleted — Ctrl+Z restores it"},
    // Journal states, the create-journal dialog's own texts, day counts
    {"JOURNAL_STATE_ACTIVE", "Active"},
    {"JOURNAL_STATE_FINISHED", "Finished"},
    {"JOURNAL_STATE_NOT_STARTED", "Not started yet"},
    {"JOURNAL_STATE_UNDEFINED", "Unknown"},
    {"MODIFY_PROG_EL_DEFAULT_NAME", "Journal name"},
    {"MODIFY_PROG_EL_EMPTY_NAME", "The journal name can't be empty."},
    {"MODIFY_PROG_EL_DUPLICATE_NAME", "A journal with this name already exists."},
    {"PROGRAM_DURATION_ONE_DAY", "1 day"},
    // The first start, the user guide, and what an empty list says to do
    {"STARTER_QUESTION",
     "Welcome to Athlodex!\n\nBegin with a starter project: about fifty common exercises with "
     "their muscle groups, and two ready programs (full body on three days a week, an upper/lower "
     "split on four) with their complexes and planned sets, to change as you like. The language "
     "you choose for it becomes the program's language too (Settings changes it). Or begin with "
     "an empty project."},
    {"STARTER_CHOICE", "Starter project: %1"},
    {"STARTER_EMPTY", "Empty project"},
    {"HELP_MISSING", "The user guide cannot be found: %1 is missing. It is installed with the "
                     "program; installing the program again brings it back."},
    {"EMPTY_PRAXIS_LIST", "Add an exercise: press Add, type its name and press Enter."},
    {"EMPTY_COMPLEX_LIST",
     "Make a complex from your exercises: press Add, name it, then add its exercises with their "
     "sets."},
    {"EMPTY_PROGRAM_LIST", "Make a program from your complexes: press Add, then Add day for each "
                           "day and choose its complex."},
    {"EMPTY_JOURNAL_LIST", "Start a journal from a program: press Add, choose the program and "
                           "the start date."},
};

} // namespace

std::span<const DefaultText> DefaultTexts()
{
    return kDefaultTexts;
}

QString BuiltInText(const char* key)
{
    for (const DefaultText& entry : kDefaultTexts)
        if (std::strcmp(entry.key, key) == 0)
            return QString::fromUtf8(entry.text);
    return {};
}

QStringList DefaultKeys()
{
    QStringList keys;
    keys.reserve(std::size(kDefaultTexts));
    for (const DefaultText& entry : kDefaultTexts)
        keys.append(QString::fromLatin1(entry.key));
    return keys;
}
