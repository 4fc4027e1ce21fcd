#include "payables/U_Banco_Detalhe_Extrato_Bancario.h"

#include "payables/BankDialogs.h"

#include "frame/C_PesquisaGlobal.h"
#include "frame/U_DURNA.h"
#include "payables/BancoSQL.h"
#include "payables/BancoTextos.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

using namespace vcl;
using rtl::Variant;
namespace T = ExtratoBancarioTextos;

namespace {

constexpr int kF3 = 114;

void Informa(const std::string& texto) {
    Application->MessageBox(texto, BancoTextos::Informacao, MB_OK | MB_ICONINFORMATION);
}

} // namespace

void HistoricoConciliacaoNovo(db::TDataSet& historico, const Variant& codigoBanco) {
    historico.FieldByName("ID_HISTOR_CONCILIACAO_EXTRATO")
        ->SetValue(ProximoSequencial("DURNA_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO"));
    historico.FieldByName("CODIGO_BANCO")->SetValue(codigoBanco);
    historico.FieldByName("ATUALIZA_EXTRATO")->SetValue(1);
    historico.FieldByName("FORMA_BUSCA_HIST_BANCARIO")->SetValue(0);
}

void HistoricoConciliacaoAntesGravar(db::TDataSet& historico) {
    if (!rtl::Trim(historico.FieldByName("HISTORICO_CORRESPONDENTE")->AsString()).empty())
        return;
    Informa(T::DescricaoObrigatoria);
    rtl::Abort();
}

// The credit and the debit side differ only in their column, species kind and texts.
struct TF_Banco_Detalhe_Extrato_Bancario::Lado {
    TDBEdit* edit;
    const char* campo;
    const char* descricao;
    const char* tipo;
    const char* naoTipo;
};

TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(rtl::TComponent* AOwner)
    : TF_DetailGrid2(AOwner) {
    ReadFormResource(*this, "payables/U_Banco_Detalhe_Extrato_Bancario.dfm",
                     TF_Banco_Detalhe_Extrato_Bancario_Components::Fields());
    vcl::BindHandlers(
        *this,
        {
            {&TF_Banco_Detalhe_Extrato_Bancario::OnShow, &TF_Banco_Detalhe_Extrato_Bancario::FormShow},
            {"b_banco", &vcl::TSpeedButton::OnClick, &TF_Banco_Detalhe_Extrato_Bancario::b_bancoClick},
            {"b_bancoDeb", &vcl::TSpeedButton::OnClick, &TF_Banco_Detalhe_Extrato_Bancario::b_bancoDebClick},
            {"DBEdit2", &vcl::TDBEdit::OnKeyDown, &TF_Banco_Detalhe_Extrato_Bancario::DBEdit2KeyDown},
            {"DBEdit3", &vcl::TDBEdit::OnKeyDown, &TF_Banco_Detalhe_Extrato_Bancario::DBEdit3KeyDown},
            {"DBEdit2", &vcl::TDBEdit::OnExit, &TF_Banco_Detalhe_Extrato_Bancario::DBEdit2Exit},
            {"DBEdit3", &vcl::TDBEdit::OnExit, &TF_Banco_Detalhe_Extrato_Bancario::DBEdit3Exit},
        });
}

void TF_Banco_Detalhe_Extrato_Bancario::FormShow(rtl::TObject* Sender) {
    TF_DetailGrid2::FormShow(Sender);
    if (DBEdit1->CanFocus())
        DBEdit1->SetFocus();
}

void TF_Banco_Detalhe_Extrato_Bancario::pesquisa(const Lado& lado) {
    if (lado.edit->CanFocus())
        lado.edit->SetFocus();
    if (!F_PesquisaGlobal)
        Application->CreateForm(F_PesquisaGlobal);
    F_PesquisaGlobal->Query->Close();
    F_PesquisaGlobal->Query->SQL().SetText(std::string(BancoSQL::PesquisaHistorico()) + lado.tipo +
                                           BancoSQL::PesquisaHistoricoFim());
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const Variant codigo = F_PesquisaGlobal->Open();
    if (codigo.IsNull())
        return;
    db::TDataSet* historico = DS_HistConcBanco->DataSet();
    if (historico->State() == db::dsBrowse)
        historico->Edit();
    historico->FieldByName(lado.campo)->SetValue(codigo);
    saida(lado);
}

void TF_Banco_Detalhe_Extrato_Bancario::saida(const Lado& lado) {
    db::TDataSet* historico = DS_HistConcBanco->DataSet();
    const std::string codigo = rtl::Trim(lado.edit->Text());
    auto descreve = [&](const Variant& v) {
        if (historico->State() == db::dsBrowse)
            historico->Edit();
        historico->FieldByName(lado.descricao)->SetValue(v);
    };
    if (codigo.empty()) {
        descreve(Variant());
        return;
    }
    const Variant descricao =
        BuscaValor("DURNA_FIN.HISTORICO_BANCARIO", "DESCRICAO", "CODIGO_HISTORICO_BANCARIO", "", codigo);
    auto recusa = [&](const char* texto) {
        Informa(texto);
        if (lado.edit->CanFocus())
            lado.edit->SetFocus();
        rtl::Abort();
    };
    if (descricao.IsNull())
        recusa(T::HistoricoInexistente);
    auto q = NewQuery({BancoSQL::HistoricoDoTipo()});
    q->ParamByName("codigo").SetAsString(codigo);
    q->ParamByName("tipo").SetAsString(lado.tipo);
    if (PrimeiroValor(*q).AsFloat(0) == 0)
        recusa(lado.naoTipo);
    descreve(descricao);
}

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoClick(rtl::TObject*) {
    pesquisa({DBEdit2, "CODIGO_HISTORICO_BANCARIO", "DESC_HIST_CRE", "C", T::NaoCredito});
}

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoDebClick(rtl::TObject*) {
    pesquisa({DBEdit3, "CODIGO_HISTORICO_BANCARIO_DEB", "DESC_HIST_DEB", "D", T::NaoDebito});
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit2KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key == kF3)
        b_banco->Click();
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit3KeyDown(rtl::TObject*, WORD& Key, TShiftState) {
    if (Key == kF3)
        b_bancoDeb->Click();
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit2Exit(rtl::TObject*) {
    saida({DBEdit2, "CODIGO_HISTORICO_BANCARIO", "DESC_HIST_CRE", "C", T::NaoCredito});
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit3Exit(rtl::TObject*) {
    saida({DBEdit3, "CODIGO_HISTORICO_BANCARIO_DEB", "DESC_HIST_DEB", "D", T::NaoDebito});
}

IRecordDialog* CriaHistoricoConciliacao(rtl::TComponent* dono, db::TDataSet* historicos) {
    auto* f = vcl::NewForm<TF_Banco_Detalhe_Extrato_Bancario>(dono);
    f->DS_HistConcBanco->SetDataSet(historicos);
    return f;
}
