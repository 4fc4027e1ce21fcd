#pragma once
// The frame's own component classes (TNumEdit, the report viewer) and its form resources, for the form
// reader. Idempotent; start-up calls it once after vcl::RegisterVclClasses().
void RegisterFrameClasses();
