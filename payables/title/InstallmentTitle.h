#pragma once
// What the installment dialog (TF_GerarParcelasContasPagar) reaches of the title form: the pages' interface
// (controls by name, the list's title query and source, the saves and the flags) and the steps of the form
// that a split runs. The title form implements it.
#include <memory>
#include <string>

#include "platform/rtl/Variant.h"

class ITitlePage;

class ITituloParcelas {
public:
    virtual ~ITituloParcelas() = default;
    virtual ITitlePage& Pagina() = 0;
    // The cost rows made from the distribution before the split, and the distribution's check.
    virtual void GeraCustoTituloPagar() = 0;
    virtual void Verifica_Rateio() = 0;
    // The totals of the title the form moves to.
    virtual void ReopenTotals(const rtl::Variant& chave) = 0;
    // The list's main query text, empty when it has none of its own.
    virtual std::string SQLPrincipal() const = 0;
    // Remembers that the title was split (gerou_parcela).
    virtual void MarcaParcelasGeradas() = 0;
};

// The installment dialog, kept in F_GerarParcelasContasPagar (owner the application) while the holder lives.
class IGeraParcelas {
public:
    virtual ~IGeraParcelas() = default;
    // Splits the title form's current title into installments.
    virtual void Executa(ITituloParcelas& detalhe) = 0;
};

std::unique_ptr<IGeraParcelas> CriaGeraParcelas();
