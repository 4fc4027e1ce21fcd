#pragma once
// TF_Relatorio_Default5 lives beside its first-family parent.
#include "frame/U_Relatorio_Default.h"
