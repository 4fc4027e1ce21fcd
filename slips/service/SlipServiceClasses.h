#pragma once
// The slip service's column-to-field lists, made at load and released at unload.
void RegisterSlipServiceClasses();
void ReleaseSlipServiceClasses();
