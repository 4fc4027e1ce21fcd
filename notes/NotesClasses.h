#pragma once
// The incoming-notes forms' resources, for the form reader. Idempotent; start-up calls it once after
// RegisterFrameClasses().
void RegisterNotesClasses();
