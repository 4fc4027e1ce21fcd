/*
 * Fills the combo of CT-e forms of issue and translates its entries. The combo holds plain texts;
 * one table turns a text into the code and label of the record, or into the component mode. The
 * texts link the two sides, so an entry added to the combo is recognised only if the table has the
 * same text.
 */
#include "edoc/cte/U_ModosCTe.h"

#include <cstdint>

#include "edoc/ItensComboEdoc.h"
#include "edoc/manager_api/EstadosContingencia.h"
#include "platform/rtl/SysUtils.h"

namespace {

struct FormaCTe {
    const char* descricao;
    int16_t codigo;
    fiscal::TModoOperacao modo;
};

constexpr FormaCTe kFormasCTe[] = {
    {"Normal", 1, fiscal::moNormal}, {"FS-DA", 5, fiscal::moFSDA}, {"SVC-RS", 7, fiscal::moSVCRS},
    {"SVC-SP", 8, fiscal::moSVCSP},  {"EPEC", 2, fiscal::moEPEC},  {"NFF", 3, fiscal::moNFF},
};

} // namespace

void carregarModosCTe(vcl::TComboBox& comboModo, vcl::TLabel& Label22, const std::string& uf,
                      bool permiteContingenciaFSDA) {
    comboModo.Items->Clear();
    comboModo.Items->Add("Normal");
    comboModo.Items->Add("FS-DA");
    // The server entry depends on the state, so its index varies and later code looks entries up
    // by text.
    if (ufNaLista(uf, EstadosCTeSVCSP())) {
        comboModo.Items->Add("SVC-SP");
        Label22.Caption = "Situação SVC-SP";
    }
    if (ufNaLista(uf, EstadosCTeSVCRS())) {
        comboModo.Items->Add("SVC-RS");
        Label22.Caption = "Situação SVC-RS";
    }
    comboModo.Items->Add("EPEC");
    comboModo.Items->Add("NFF");
    // Index 1 is FS-DA because it is added second; an entry put before it would shift the target.
    desabilitarItemCombo(comboModo, 1, !permiteContingenciaFSDA);
}

void formaEmissaoSelecionadaCTe(const vcl::TComboBox& comboModo, TFormaEmissao& forma) {
    const int i = comboModo.ItemIndex();
    if (i < 0 || i >= comboModo.Items->Count())
        return;
    const std::string texto = comboModo.Items->Get(i);
    for (const FormaCTe& f : kFormasCTe)
        if (texto == f.descricao) {
            forma.codigo = f.codigo;
            forma.descricao = f.descricao;
            return;
        }
}

bool modoOperacaoCTe(const std::string& descricao, fiscal::TModoOperacao& modo) {
    // Both sides are upper-cased, so "svc-rs" finds "SVC-RS"; `modo` is untouched when nothing
    // matches.
    const std::string nome = rtl::UpperCase(descricao);
    for (const FormaCTe& f : kFormasCTe)
        if (nome == rtl::UpperCase(f.descricao)) {
            modo = f.modo;
            return true;
        }
    return false;
}
