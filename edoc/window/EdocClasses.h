#pragma once
// The e-document manager's form resources and its two windows, registered with the factory.
void RegisterEdocClasses();
