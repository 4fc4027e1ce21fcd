#include "payables/instructions/InstructionList.h"

#include <algorithm>
#include <memory>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/U_DURNA.h"
#include "payables/InstructionChecks.h"
#include "payables/TitleAmounts.h"
#include "payables/TituloModalidadeSQL.h"
#include "payables/instructions/InstructionListSQL.h"
#include "platform/db/DBFields.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

using namespace vcl;

namespace {

db::TQuery* Consulta(rtl::TComponent* owner, const char* nome, const std::string& sql) {
    auto* q = rtl::NewOwned<db::TQuery>(owner);
    q->SetName(nome);
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText(sql);
    return q;
}

// Q_Aux of the favoured party: the document mask of a person type.
std::unique_ptr<db::TQuery> NovaConsultaMascara(rtl::TComponent*) {
    auto q = std::make_unique<db::TQuery>(nullptr);
    q->SetDatabaseName("Data_Base");
    q->SQL().SetText("SELECT DECODE(:TIPO_ENTIDADE, 'J', C.MASCARA_CNPJ, 'F', C.MASCARA_CPF) MASCARA"
                     " FROM DURNA.CONFIG_DURNA C");
    return q;
}

} // namespace

InstructionList::InstructionList(rtl::TComponent* AOwner, IInstructionTitle& titulo)
    : rtl::TComponent(AOwner), titulo_(titulo) {
    Q_Titulo_Modalidade = Consulta(this, "Q_Titulo_Modalidade", TituloModalidadeSQL::TituloModalidade());
    Upd_Titulo_Modalidade = rtl::NewOwned<db::TUpdateSQL>(this);
    Upd_Titulo_Modalidade->SetName("Upd_Titulo_Modalidade");
    Upd_Titulo_Modalidade->InsertSQL().SetText(TituloModalidadeSQL::InsereModalidade());
    Upd_Titulo_Modalidade->ModifySQL().SetText(TituloModalidadeSQL::AtualizaModalidade());
    Upd_Titulo_Modalidade->DeleteSQL().SetText(TituloModalidadeSQL::ExcluiModalidade());
    Q_Titulo_Modalidade->SetUpdateObject(Upd_Titulo_Modalidade);
    Q_Titulo_Modalidade->SetCachedUpdates(true);
    DS_Titulo_Modalidade = rtl::NewOwned<db::TDataSource>(this);
    DS_Titulo_Modalidade->SetName("DS_Titulo_Modalidade");
    DS_Titulo_Modalidade->SetDataSet(Q_Titulo_Modalidade);
    Q_Total_Modalidade = Consulta(this, "Q_Total_Modalidade", TituloModalidadeSQL::TotalModalidade());
    Q_TipoContaFornecedor = Consulta(this, "Q_TipoContaFornecedor",
                                     "SELECT TIPO_CONTA FROM DURNA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = "
                                     ":CODIGO_FORNECEDOR");
    Q_Titulo_Modalidade->AfterOpen = [this](db::TDataSet* d) { Q_Titulo_ModalidadeAfterOpen(d); };
    Q_Titulo_Modalidade->AfterInsert = [this](db::TDataSet* d) { Q_Titulo_ModalidadeAfterInsert(d); };
    Q_Titulo_Modalidade->BeforePost = [this](db::TDataSet* d) { Q_Titulo_ModalidadeBeforePost(d); };
}

bool InstructionList::TituloEditando() {
    const auto s = titulo_.Titulo().State();
    return s == db::dsEdit || s == db::dsInsert;
}

void InstructionList::AbreTotal() {
    Q_Total_Modalidade->Close();
    Q_Total_Modalidade->ParamByName("SEQUENCIAL_TITULO_PAGAR")
        .SetValue(titulo_.Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    Q_Total_Modalidade->Open();
}

void InstructionList::Abre() {
    const rtl::Variant chave = titulo_.Titulo().FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value();
    Q_Titulo_Modalidade->Close();
    Q_Titulo_Modalidade->ParamByName("SEQUENCIAL_TITULO_PAGAR").SetValue(chave);
    Q_Titulo_Modalidade->Open();
    AbreTotal();
}

void InstructionList::Q_Titulo_ModalidadeAfterOpen(db::TDataSet* DataSet) {
    for (const char* c : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO",
                          "VALOR_OUTRAS_ENTIDADES"})
        if (auto* f = dynamic_cast<db::TNumericField*>(DataSet->FieldByName(c)))
            f->SetDisplayFormat("##,###,##0.00");
    const double devido = titulo_.Calcula_Valor_Devido();
    const double semModalidade = titulo_.Total_Pago_Sem_Modalidade();
    titulo_.RestauraBaixa();
    const bool vazia = DataSet->IsEmpty();
    const double lancado = vazia ? 0 : DataSet->FieldByName("VALOR_TOTAL_LANCADO")->Value().AsFloat(0);
    const double rejeitado = vazia ? 0 : DataSet->FieldByName("VALOR_TOTAL_REJEITADO")->Value().AsFloat(0);
    const Portfolio p = CarteiraTitulo(devido, semModalidade, lancado, rejeitado, titulo_.NotaFechada());
    if (p.Adiciona)
        titulo_.HabilitaAdiciona(*p.Adiciona);

    db::TDataSet& t = titulo_.Titulo();
    if (t.FieldByName("DATA_BAIXA")->IsNull() && (vazia || p.Carteira > 0)) {
        if (!TituloEditando())
            t.Edit();
        t.FieldByName("VALOR_CARTEIRA")->SetValue(std::max(vazia ? p.Carteira : p.Restante, 0.0));
        titulo_.Calcula_Valor_Liquido();
        if (t.State() == db::dsEdit) {
            // The normal save: a failure leaves the title in edit with its values, and reaches the user.
            if (vazia)
                titulo_.AtualizaModalidade(true);
            try {
                titulo_.GravaTitulo();
            } catch (...) {
                titulo_.AtualizaModalidade(false);
                throw;
            }
            titulo_.AtualizaModalidade(false);
            t.Edit();
        }
    }
    titulo_.HabilitaFavorecido(vazia);
}

void InstructionList::Q_Titulo_ModalidadeAfterInsert(db::TDataSet* DataSet) {
    db::TDataSet& t = titulo_.Titulo();
    DataSet->FieldByName("ID_TITULO_PAGAR_MODALIDADE")
        ->SetValue(ProximoSequencial("DURNA_FIN.SQ_TITULO_PAGAR_MODALIDADE"));
    DataSet->FieldByName("SEQUENCIAL_TITULO_PAGAR")
        ->SetValue(t.FieldByName("SEQUENCIAL_TITULO_PAGAR")->Value());
    DataSet->FieldByName("MODALIDADE_PAGAMENTO")->SetValue("01");
    DataSet->FieldByName("DESCRICAO_MODALIDADE")->SetValue("Crédito Conta Corrente");
    for (const char* c : {"VALOR_RECEITA_BRUTA_ACUMULADA", "PAGAMENTO_FGTS", "VALOR_OUTRAS_ENTIDADES"})
        DataSet->FieldByName(c)->SetValue(0);
    DataSet->FieldByName("CODIGO_INDICE")->SetValue(1);
    AbreTotal();
    const double total =
        Q_Total_Modalidade->IsEmpty()
            ? 0
            : Q_Total_Modalidade->FieldByName("VALOR_TOTAL")->Value().AsFloat(0) -
                  Q_Total_Modalidade->FieldByName("VALOR_MODALIDADE_BAIXADA")->Value().AsFloat(0);
    DataSet->FieldByName("VALOR")->SetValue(t.FieldByName("VALOR_ATUALIZADO")->Value().AsFloat(0) - total);
    Q_TipoContaFornecedor->Close();
    Q_TipoContaFornecedor->ParamByName("CODIGO_FORNECEDOR")
        .SetValue(t.FieldByName("CODIGO_FORNECEDOR")->Value());
    Q_TipoContaFornecedor->Open();
    const bool poupanca = !Q_TipoContaFornecedor->IsEmpty() &&
                          Q_TipoContaFornecedor->FieldByName("TIPO_CONTA")->AsString() == "2";
    DataSet->FieldByName("TIPO_CONTA")->SetValue(poupanca ? "2" : "1");
}

void InstructionList::Q_Titulo_ModalidadeBeforePost(db::TDataSet* DataSet) {
    db::TDataSet& t = titulo_.Titulo();
    InstructionRecord r{
        [DataSet](const std::string& c) { return DataSet->FieldByName(c)->Value(); },
        [DataSet](const std::string& c, const rtl::Variant& v) { DataSet->FieldByName(c)->SetValue(v); }};
    IInstructionEditor* form = titulo_.FormularioModalidade();
    InstructionCheckContext ctx;
    ctx.ValidarCnpjCpf = ValorConfig("validar_cnpj_cpf").AsInteger(0) == 1;
    ctx.Editando = DataSet->State() == db::dsEdit;
    ctx.ValorAntigo = ctx.Editando ? DataSet->FieldByName("VALOR")->OldValue().AsFloat(0) : 0;
    ctx.TotalBase = [this] {
        AbreTotal();
        if (Q_Total_Modalidade->IsEmpty())
            return 0.0;
        return Q_Total_Modalidade->FieldByName("VALOR_TOTAL")->Value().AsFloat(0) -
               Q_Total_Modalidade->FieldByName("VALOR_MODALIDADE_BAIXADA")->Value().AsFloat(0);
    };
    ctx.VALOR_LIQUIDO = t.FieldByName("VALOR_LIQUIDO")->Value().AsFloat(0);
    ctx.VALOR = t.FieldByName("VALOR")->Value().AsFloat(0);
    ctx.VALOR_ABERTO = t.FieldByName("VALOR_ABERTO")->Value().AsFloat(0);
    ctx.VALOR_ATUALIZADO = t.FieldByName("VALOR_ATUALIZADO")->Value().AsFloat(0);
    if (form) {
        ctx.leiaute_pagfor = form->PaymentLayout();
        ctx.SetaValorCampoBoleto = form->SlipFieldCopy();
    }
    const auto falha = ChecaInstrucao(r, ctx);
    if (!falha)
        return;
    MessageDlg(falha->Mensagem, falha->Tipo == CheckKind::Error ? mtError : mtWarning, {mbOK});
    if (form && falha->Foco == CheckFocus::Valor)
        form->FocusValue();
    else if (form && falha->Foco == CheckFocus::Modalidade)
        form->FocusModality();
    rtl::Abort();
}

std::string InstructionList::edtFavorecidoExit() {
    db::TDataSet& t = titulo_.Titulo();
    const rtl::Variant favorecido = t.FieldByName("CODIGO_FAVORECIDO")->Value();
    if (favorecido.AsInteger(0) == 0)
        return {};
    // The supplier's code comes from the title row as a number; it enters the condition as digits only.
    const std::string fornecedor = rtl::IntToStr(t.FieldByName("CODIGO_FORNECEDOR")->Value().AsInteger(0));
    const auto conta = BuscaRegistro("DURNA_MAT.FORNECEDOR F, DURNA_FIN.CONTA_CORRENTE_ENTIDADE CCE, "
                                     "DURNA_MAT.FORNECEDOR F2, DURNA_FIN.BANCO B",
                                     "F.ID_ENTIDADE, F.RAZAO_SOCIAL, F.CGC, F.TIPO_PESSOA, CCE.CODIGO_BANCO, "
                                     "CCE.AGENCIA, CCE.DIGITO_AGENCIA,"
                                     " CCE.CONTA, CCE.DIGITO_CONTA, B.NOME, CCE.TIPO_PESSOA_FAVORECIDO",
                                     "F.CODIGO_FORNECEDOR",
                                     "F.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO AND CCE.ID_ENTIDADE = "
                                     "F2.ID_ENTIDADE AND CCE.CODIGO_BANCO ="
                                     " B.CODIGO_BANCO AND F2.CODIGO_FORNECEDOR = " +
                                         fornecedor,
                                     favorecido);
    if (!conta) {
        for (const char* c :
             {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"})
            t.FieldByName(c)->SetValue(rtl::Null);
        MessageDlg("Favorecido inválido, ou não ativo no Sistema!", mtWarning, {mbOK});
        rtl::Abort();
    }
    const auto v = [&conta](const char* nome) { return conta->ParamByName(nome).AsString(); };
    t.FieldByName("RAZAO_FAVORECIDO")->SetValue(v("RAZAO_SOCIAL"));
    t.FieldByName("CGC_FAVORECIDO")->SetValue(v("CGC"));
    t.FieldByName("BANCO_FAV")->SetValue(v("CODIGO_BANCO") + "-" + v("NOME"));
    t.FieldByName("CODIGO_AGENCIA_FAV")->SetValue(v("AGENCIA") + "-" + v("DIGITO_AGENCIA"));
    t.FieldByName("CONTA_CORRENTE_FAV")->SetValue(v("CONTA") + "-" + v("DIGITO_CONTA"));
    t.FieldByName("CODIGO_BANCO_FAVORECIDO_CCE")->SetValue(v("CODIGO_BANCO"));
    t.FieldByName("TIPO_PESSOA_FAVORECIDO_CCE")->SetValue(v("TIPO_PESSOA_FAVORECIDO"));
    t.FieldByName("CONTA_FAVORECIDO_CCE")->SetValue(v("CONTA"));
    t.FieldByName("DIGITO_CONTA_FAVORECIDO_CCE")->SetValue(v("DIGITO_CONTA"));
    t.FieldByName("AGENCIA_FAVORECIDO_CCE")->SetValue(v("AGENCIA"));
    t.FieldByName("DIGITO_AGENCIA_CCE")->SetValue(v("DIGITO_AGENCIA"));
    const std::string tipo = v("TIPO_PESSOA_FAVORECIDO");
    auto mascara = NovaConsultaMascara(this);
    mascara->ParamByName("TIPO_ENTIDADE").SetValue(tipo);
    mascara->Open();
    if (!mascara->IsEmpty())
        t.FieldByName("CGC_FAVORECIDO")->SetEditMask(mascara->FieldByName("MASCARA")->AsString());
    return tipo == "J" ? "CNPJ" : "CPF";
}

std::string InstructionList::btnFavorecidoClick(const std::function<void()>& focaFavorecido) {
    db::TDataSet& t = titulo_.Titulo();
    const rtl::Variant fornecedor = t.FieldByName("CODIGO_FORNECEDOR")->Value();
    if (fornecedor.IsNull()) {
        MessageDlg("Informe o Fornecedor!", mtError, {mbOK});
        rtl::Abort();
    }
    focaFavorecido();
    if (!F_PesquisaGlobal5)
        Application->CreateForm(F_PesquisaGlobal5);
    const rtl::Variant favorecido = F_PesquisaGlobal5->Open(InstructionListSQL::ContasFavorecido(), 1, 2, 3,
                                                            pgWordSearch, "", {{"fornecedor", fornecedor}});
    if (favorecido.IsNull())
        return {};
    if (t.State() != db::dsEdit && t.State() != db::dsInsert)
        t.Edit();
    t.FieldByName("CODIGO_FAVORECIDO")->SetValue(favorecido);
    return edtFavorecidoExit();
}

void InstructionList::SpeedButton1Click(bool habilitado) {
    if (!habilitado || !TituloEditando())
        return;
    titulo_.GravaTitulo();
    titulo_.Titulo().Edit();
    IInstructionEditor* form = titulo_.FormularioModalidade();
    if (titulo_.UtilizaDevolucao() == 0) {
        form->AddInstruction(*Q_Titulo_Modalidade);
    } else {
        Q_Titulo_Modalidade->Insert();
        form->ShowInstruction();
    }
    if (!titulo_.NotaFechada() && !TituloEditando())
        titulo_.Titulo().Edit();
    Abre();
}

void InstructionList::SpeedButton2Click() {
    if (titulo_.Titulo().State() == db::dsInsert) {
        titulo_.GravaTitulo();
        titulo_.Titulo().Edit();
    }
    IInstructionEditor* form = titulo_.FormularioModalidade();
    if (titulo_.UtilizaDevolucao() != 0) {
        Q_Titulo_Modalidade->Edit();
        form->ShowInstruction();
    } else {
        form->ChangeInstruction(*Q_Titulo_Modalidade);
    }
    Abre();
}

void InstructionList::SpeedButton3Click(bool habilitado) {
    if (!habilitado)
        return;
    if (titulo_.UtilizaDevolucao() != 0) {
        Q_Titulo_Modalidade->Delete();
    } else {
        titulo_.FormularioModalidade()->DeleteInstruction(*Q_Titulo_Modalidade);
        Q_Titulo_Modalidade->Close();
        Q_Titulo_Modalidade->Open();
    }
    AbreTotal();
}
