#pragma once
// What the pages of the title form (cost distribution, occurrences, attachments) reach of the form: its
// controls by name, the title row and its state, the saves and reloads a sub-record needs, the form's flags
// and the list's log. The title form implements it.
#include <string>

#include "payables/FormControls.h"
#include "platform/rtl/Variant.h"

namespace vcl {
class TWinControl;
}
namespace db {
class TDataSet;
class TDataSource;
class TQuery;
} // namespace db

class ITitlePage {
public:
    virtual ~ITitlePage() = default;

    // The form, the owner of every control the pages find by name and of the viewers they open.
    virtual rtl::TComponent& FormComponent() = 0;
    template <class T> T& Control(const std::string& nome) {
        return ControleDoForm<T>(FormComponent(), nome);
    }

    // The title row (the list's query) and its state.
    virtual db::TDataSet* Row() const = 0;
    virtual rtl::Variant Campo(const char* nome) const = 0;
    virtual std::string Texto(const char* nome) const = 0;
    virtual bool Editando() const = 0;
    virtual bool Inserindo() const = 0;
    virtual bool EditandoOuInserindo() const = 0;
    // The list's title query and its data source.
    virtual db::TQuery& TitleQuery() = 0;
    virtual db::TDataSource& TitleSource() = 0;

    // The title saved by the form's own save (Grava), by Gravar with the list's query, and as the
    // instruction list does; the control that has the focus.
    virtual void Save() = 0;
    virtual void SaveTitle() = 0;
    virtual void GravaTitulo() = 0;
    virtual void desabilita_origem_avulso() = 0;
    virtual vcl::TWinControl* FocusedControl() = 0;
    // The cost rows reopened after an occurrence reloads the title; the cost totals after a cost row changed.
    virtual void ReopenCosts() = 0;
    virtual void ReabreTotalCusto() = 0;
    // The list's audit text of the title.
    virtual void ComposeLog() = 0;

    // The form's and the list's flags: utiliza_devolucao, aprovacao, altera_distribuicao,
    // plano_contas_unificado, AtivaOuDesativa, tela_aprovacao_titulo_chamou = "SIM", v_nota_entrada_fechado.
    virtual int UtilizaDevolucao() = 0;
    virtual bool Approving() const = 0;
    virtual bool MayChangeDistribution() const = 0;
    virtual int UnifiedChart() const = 0;
    virtual bool Activating() const = 0;
    virtual bool CalledByApproval() const = 0;
    virtual bool NotaFechada() = 0;
};
