#pragma once
// The retained ICMS-ST units an outgoing note consumed of its purchase notes' items: given back and the
// note's control rows deleted when its invoicing is undone. Both run in the caller's transaction.
#include <string>

// Recomputes, for each purchase item the outgoing note consumed, the units the other outgoing notes leave
// available; nothing changes for a note without control rows.
void estornarControleIcmsStRetido(const std::string& sequencial_nota_saida);
// Deletes every control row of the outgoing note.
void excluirControleIcmsStRetido(double sequencial_nota_saida);
