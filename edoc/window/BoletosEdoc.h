#pragma once
// The managers as the slip window sees them (shown, their NF-e and NFS-e pages, their log).

// Lets the slip window see F_eDoc and F_eDoc_Nativo.
void RegistraGerenciadoresBoleto();
