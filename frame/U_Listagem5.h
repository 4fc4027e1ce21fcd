#pragma once
// TF_Listagem5 lives beside its first-family sibling.
#include "frame/U_Listagem.h"
