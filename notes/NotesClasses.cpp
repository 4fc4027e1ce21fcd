#include "notes/NotesClasses.h"

void RegisterNotesForms(); // generated from the notes' .dfm files

void RegisterNotesClasses() {
    RegisterNotesForms();
}
