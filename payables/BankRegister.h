#pragma once
// The bank register as other windows open it.

// Creates the bank register (F_Banco), shows it modally and releases it, also when showing fails.
void AbreCadastroBanco();
