#pragma once
// What the item forms and the note's item helpers reach of the open incoming note: its header row, the item
// datasets of each kind with their sources, the flags the item rules read, the IBS/CBS re-check hook, the
// header's save with steps inside it, and the two settings of the main window they follow. The note form
// (TF_NotasEntradaDetalhe) implements it.
#include <functional>

#include "frame/U_DURNA_Records.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/Variant.h"
#include "platform/vcl/Forms.h"

// The item rows of a note, one dataset each.
enum class TTipoItemNota { Suprimento, Descrito, Especie, Devolucao };

// The note's flags as the note form's show set them.
struct TFlagsNota {
    // 1 a customer return, 2 a return with its own referenced note, 0 none.
    int v_devolucao = 0;
    double vnotaTransferenciaICMS = 0;
    double V_PossuiRegimeEspecial = 0;
    int vRealizaApontamentoRetornoNotaRemessa = 0;
};

class INotaEntrada {
public:
    virtual ~INotaEntrada() = default;
    // The note form, owner of the item forms.
    virtual vcl::TCustomForm& FormNota() = 0;
    // The header row the note form edits.
    virtual db::TSQLDataSet* Cabecalho() = 0;
    virtual db::TQuery* ItensDaNota(TTipoItemNota tipo) = 0;
    virtual db::TDataSource* FonteItens(TTipoItemNota tipo) = 0;
    // The note a return refers to; open only on a return.
    virtual db::TQuery* NotaReferenciada() = 0;
    virtual TFlagsNota FlagsNota() const = 0;
    virtual bool UsuarioAutorizadoAlterarNotas() = 0;
    // The open item form's IBS/CBS re-check, which the item sources' changes call (empty: none).
    virtual void RegistraRecalculoIBSCBS(TProcRecalcIBSCBS recalculo) = 0;
    virtual const TProcRecalcIBSCBS& RecalculoIBSCBS() const = 0;
    // Saves the header; GravaCom runs `passos` inside the save's transaction, before its commit. The header
    // stays in edit.
    virtual void GravaNota() = 0;
    virtual void GravaCom(const std::function<void()>& passos) = 0;
    // The tax summary, and the summary with the other taxes reopened for the note.
    virtual db::TQuery* ResumoTributos() = 0;
    virtual void ReabreTributos() = 0;
    // A customer-return note recomputed after one of its items changed.
    virtual void CalculaValores() = 0;
    // What the saved items moved the goods' total by since the note was opened.
    virtual void AcumulaDiferencaMercadoria(double diferenca) = 0;
    // The main window's: titles awaiting approval lock the items; the company chosen in its list.
    virtual bool AprovacaoTituloPagar() const = 0;
    virtual rtl::Variant EmpresaSelecionada() const = 0;
};
