#pragma once
// The managers' side of the slip window: what it reads of an open manager (shown, its NF-e and NFS-e
// pages, its log), and the slips of the notes a send has just authorised.
#include "platform/db/DB.h"

class TF_eDocBase;

// Lets the slip window see F_eDoc and F_eDoc_Nativo.
void RegistraGerenciadoresBoleto();
// The authorised notes of the sent selection get their slips through the slip window, a slip stored only
// once; progress and failures go to the manager's log and reach no caller.
void GerarBoletosNotasAutorizadas(TF_eDocBase& Gerenciador, db::TDataSet& Notas);
