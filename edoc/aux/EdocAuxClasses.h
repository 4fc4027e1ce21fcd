#pragma once
// The managers' auxiliary windows: their form resources, and their openers registered with the managers.
void RegisterEdocAuxClasses();
void ReleaseEdocAuxClasses();
