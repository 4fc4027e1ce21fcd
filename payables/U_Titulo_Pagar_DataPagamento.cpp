#include "payables/U_Titulo_Pagar_DataPagamento.h"

#include <cmath>

#include "frame/U_DURNA.h"
#include "frame/U_Preview.h"
#include "payables/ReciboLayouts.h"
#include "payables/ReciboSQL.h"
#include "payables/TitlePageHelpers.h"
#include "payables/ValorExtenso.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/ScopeGuard.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

using rtl::Variant;
using namespace TextosRecibo;

TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento = nullptr;

namespace {

std::string PorExtenso(double valor) {
    return "(" + ValorPorExtenso(valor) + ")";
}

} // namespace

LayoutRecibo EscolheLayoutRecibo(const Variant& configuracao) {
    if (configuracao.IsNull())
        return LayoutRecibo::A;
    const std::string s = configuracao.AsString();
    if (s == "LAYOUT_B")
        return LayoutRecibo::B;
    if (s == "LAYOUT_C")
        return LayoutRecibo::C;
    if (s == "LAYOUT_D")
        return LayoutRecibo::D;
    if (s == "LAYOUT_E")
        return LayoutRecibo::E;
    if (s == "LAYOUT_F")
        return LayoutRecibo::F;
    return LayoutRecibo::A;
}

bool LayoutPedeData(LayoutRecibo layout) {
    return layout == LayoutRecibo::C || layout == LayoutRecibo::D;
}

Variant DataRecibo(double data, double hoje) {
    const double inicio = rtl::EncodeDate(1970, 1, 1);
    if (data == 0.0 || data < inicio || data > std::floor(hoje) + 3650)
        return Variant();
    return Variant::DateTime(std::floor(data));
}

std::string TipoPagamentoRecibo(int qtdBaixas, double dataBaixa, double dataPagamento) {
    const bool difere = std::floor(dataBaixa) != std::floor(dataPagamento);
    if (qtdBaixas > 1)
        return difere ? kParcial : kFinal;
    if (qtdBaixas == 1)
        return difere ? kParcial : kTotal;
    return {};
}

TF_Titulo_Pagar_DataPagamento::TF_Titulo_Pagar_DataPagamento(rtl::TComponent* AOwner) : TFilter(AOwner) {
    vcl::ReadFormResource(*this, "payables/U_Titulo_Pagar_DataPagamento.dfm",
                          TF_Titulo_Pagar_DataPagamento_Components::Fields());
    Q_Empresa_Report->SQL().SetText(ReciboSQL::Empresa(true));
    Q_Firma->SQL().SetText(ReciboSQL::Empresa(false));
    Q_Recibo->SQL().SetText(ReciboSQL::Recibo());
    Q_Recibo_layoutA->SQL().SetText(ReciboSQL::ReciboLayoutA());
    Q_Pagamento->SQL().SetText(ReciboSQL::Pagamento());
    Q_FormaPagamento->SQL().SetText(ReciboSQL::FormaPagamento());
    Q_HistoricoPagamento->SQL().SetText(ReciboSQL::HistoricoPagamento());
    vcl::BindHandlers(
        *this, {
                   {"Q_Recibo", &db::TQuery::BeforeOpen, &TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen},
                   {"Q_FormaPagamento", &db::TQuery::BeforeOpen,
                    &TF_Titulo_Pagar_DataPagamento::Q_FormaPagamentoBeforeOpen},
               });
    MontaLayoutsRecibo(*this, *this);
}

report::TQuickRep* TF_Titulo_Pagar_DataPagamento::Report(LayoutRecibo layout) const {
    switch (layout) {
    case LayoutRecibo::B:
        return ppReport1;
    case LayoutRecibo::C:
        return ppReport2;
    case LayoutRecibo::D:
        return ppReport3;
    case LayoutRecibo::E:
        return ppReport5;
    case LayoutRecibo::F:
        return ppRLayout_F;
    case LayoutRecibo::A:
        break;
    }
    return ppReport4;
}

void TF_Titulo_Pagar_DataPagamento::B_OKClick(rtl::TObject*) {
    if (data_pagamento->IsNull()) {
        vcl::Application->MessageBox(kInformeData, Caption().c_str(), vcl::MB_OK | vcl::MB_ICONERROR);
        data_pagamento->SetFocus();
        return;
    }
    ModalResult = vcl::mrOk;
}

void TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen(db::TDataSet*) {
    Q_Recibo->ParamByName("data").SetValue(DataRecibo(data_pagamento->Date(), DataHoraServidor()));
    Q_Recibo->ParamByName("LISTA_VALOR_LIQUIDADO").SetAsString(v_lista_valor_liquidado);
}

void TF_Titulo_Pagar_DataPagamento::Q_FormaPagamentoBeforeOpen(db::TDataSet*) {
    Q_FormaPagamento->ParamByName("codigo_fornecedor")
        .SetValue(Q_Recibo->FieldByName("CODIGO_FORNECEDOR")->Value());
    Q_FormaPagamento->ParamByName("lista_valor_liquidado").SetAsString(v_lista_valor_liquidado);
}

void TF_Titulo_Pagar_DataPagamento::AbrePagamento() {
    TitlePages::Reabre(Q_Pagamento,
                       {{"codigo_fornecedor", Q_Recibo->FieldByName("CODIGO_FORNECEDOR")->Value()},
                        {"lista_valor_liquidado", Variant(v_lista_valor_liquidado)}});
}

void TF_Titulo_Pagar_DataPagamento::ReportBeforePrint(report::TQuickRep* Sender, bool&) {
    for (report::TQRImage* imagem : Logotipos) {
        if (imagem->Parent() == nullptr || imagem->Parent()->Report() != Sender)
            continue;
        if (std::find(carregados_.begin(), carregados_.end(), imagem) != carregados_.end())
            continue;
        if (auto logo = LogotipoEmpresa()) {
            imagem->Picture = *logo;
            carregados_.push_back(imagem);
        }
    }
}

TF_Titulo_Pagar_DataPagamento::Historico TF_Titulo_Pagar_DataPagamento::LeHistorico() {
    Historico h;
    TitlePages::Reabre(Q_HistoricoPagamento,
                       {{"codigo_fornecedor", Q_Recibo->FieldByName("CODIGO_FORNECEDOR")->Value()},
                        {"Data", Variant::DateTime(std::floor(data_pagamento->Date()))}});
    db::TDataSet* q = Q_HistoricoPagamento;
    if (q->IsEmpty())
        return h;
    q->First();
    const double baixa = q->FieldByName("DATA_BAIXA")->AsFloat();
    h.Tipo = TipoPagamentoRecibo(static_cast<int>(q->FieldByName("QTD_BAIXAS")->AsFloat()), baixa,
                                 q->FieldByName("DATA_PAGAMENTO")->AsFloat());
    h.Total = q->FieldByName("TOTAL_VALOR_LIQUIDO")->AsFloat();
    for (; !q->Eof(); q->Next()) {
        h.Descricoes.push_back(q->FieldByName("DESCRICAO")->AsString());
        if (!q->FieldByName("OBSERVACAO")->AsString().empty())
            h.Observacoes.emplace_back(q->FieldByName("NUMERO_TITULO")->AsString(),
                                       q->FieldByName("OBSERVACAO")->AsString());
    }
    return h;
}

namespace {

void PoeValor(TF_Titulo_Pagar_DataPagamento::Copia& c, double valor) {
    for (report::TQRLabel* l : c.Valores)
        l->Caption = rtl::FormatFloat(kFormatoValor, valor);
}

} // namespace

void TF_Titulo_Pagar_DataPagamento::ppDetailBand1BeforePrint(report::TQRBand*, bool&) {
    for (Copia& c : CopiasC)
        for (report::TQRMemo* m : {c.Formas, c.Titulos, c.Observacoes})
            m->Lines.Clear();
    Historico h = LeHistorico();
    v_valor_titulo = h.Total;
    for (size_t i = 0; i < h.Descricoes.size() && i < 4; ++i)
        for (Copia& c : CopiasC)
            c.Formas->Lines.Add(h.Descricoes[i]);
    std::string anterior;
    for (size_t i = 0; i < h.Observacoes.size() && i < 4; ++i) {
        const auto& [titulo, observacao] = h.Observacoes[i];
        for (Copia& c : CopiasC) {
            c.Titulos->Lines.Add(titulo != anterior ? titulo : " ");
            c.Observacoes->Lines.Add(observacao);
        }
        anterior = titulo;
    }
    for (Copia& c : CopiasC) {
        c.Referencia->Caption = h.Tipo;
        PoeValor(c, v_valor_titulo);
        for (report::TQRPrintable* p : std::initializer_list<report::TQRPrintable*>{
                 c.LegendaFormas, c.LegendaObservacoes, c.Formas, c.Titulos, c.Observacoes})
            p->Enabled = true;
        c.Extenso->Caption = PorExtenso(v_valor_titulo);
    }
}

void TF_Titulo_Pagar_DataPagamento::ppGroupHeaderBand2BeforePrint(report::TQRBand*, bool&) {
    Historico h = LeHistorico();
    v_valor_titulo = h.Total;
    for (Copia& c : CopiasD) {
        c.Referencia->Caption = h.Tipo;
        c.Formas->Lines.Clear();
        for (const std::string& d : h.Descricoes)
            c.Formas->Lines.Add(d);
        PoeValor(c, v_valor_titulo);
        c.Extenso->Caption = PorExtenso(v_valor_titulo);
    }
}

void TF_Titulo_Pagar_DataPagamento::ppDetailBandBEBeforePrint(std::vector<Copia>& copias) {
    const std::string extenso = PorExtenso(Q_Recibo->FieldByName("VALOR_TITULO")->AsFloat());
    AbrePagamento();
    for (Copia& c : copias) {
        c.Extenso->Caption = extenso;
        PoeValor(c, Q_Pagamento->FieldByName("VALOR_PAGO")->AsFloat());
    }
}

void TF_Titulo_Pagar_DataPagamento::ppDetailBand6BeforePrint(report::TQRBand*, bool&) {
    const std::string fecho =
        Q_Recibo->FieldByName("BAIXA_LIQUIDADA")->AsString() != "0" ? kQuitacao : kVerdade;
    Q_FormaPagamento->Close();
    Q_FormaPagamento->Open();
    ppDetailBandBEBeforePrint(CopiasF);
    for (Copia& c : CopiasF) {
        c.Fecho->Caption = fecho;
        c.Formas->Lines.Clear();
        for (Q_FormaPagamento->First(); !Q_FormaPagamento->Eof(); Q_FormaPagamento->Next())
            c.Formas->Lines.Add(Q_FormaPagamento->FieldByName("TIPO")->AsString() + " " +
                                Q_FormaPagamento->FieldByName("DOCUMENTO")->AsString() + " " +
                                Q_FormaPagamento->FieldByName("DATA")->AsString() + " " +
                                Q_FormaPagamento->FieldByName("VALOR")->AsString());
    }
}

void TF_Titulo_Pagar_DataPagamento::ppHeaderBand4BeforePrint(report::TQRBand*, bool&) {
    for (Copia& c : CopiasA)
        c.Extenso->Caption = PorExtenso(Q_Recibo_layoutA->FieldByName("VALOR")->AsFloat());
}

void TF_Titulo_Pagar_DataPagamento::ImprimeRecibos(const Variant& empresa, const Variant& chave,
                                                   const std::string& numero, const std::string& legenda,
                                                   rtl::TComponent* dono) {
    for (db::TQuery* e : {Q_Empresa_Report, Q_Firma})
        TitlePages::Reabre(e, {{"CODIGO_EMPRESA", empresa}});
    const LayoutRecibo layout = EscolheLayoutRecibo(ValorConfig("IMPRIME_RECIBO_PAGAR"));
    if (LayoutPedeData(layout)) {
        auto ultimo = TitlePages::Le(ReciboSQL::UltimoPagamento(), {{"CHAVE", chave}});
        const Variant data = ultimo->FieldByName("DATA")->Value();
        if (data.IsNull()) {
            vcl::Application->MessageBox(TextosRecibo::kSemPagamentoData, legenda.c_str(),
                                         vcl::MB_OK | vcl::MB_ICONWARNING);
            return;
        }
        data_pagamento->Date = std::floor(data.AsFloat());
        if (ShowModal() != vcl::mrOk)
            return;
    }
    if (layout == LayoutRecibo::A) {
        Q_Recibo_layoutA->Close();
        Q_Recibo_layoutA->Open();
    } else {
        Q_Recibo->Close();
        Q_Recibo->Open();
        AbrePagamento();
        const Variant pago = Q_Pagamento->FieldByName("VALOR_PAGO")->Value();
        if (pago.IsNull() || pago.AsFloat(0) <= 0) {
            vcl::Application->MessageBox(TextosRecibo::kSemPagamentoTitulo + numero + "!", legenda.c_str(),
                                         vcl::MB_OK | vcl::MB_ICONWARNING);
            return;
        }
    }
    report::TQuickRep* relatorio = Report(layout);
    relatorio->DeviceType = "Screen";
    TF_Preview* preview = vcl::NewForm<TF_Preview>(dono);
    rtl::ScopeExit libera([preview] { preview->Free(); });
    preview->Execute(relatorio);
}

void CriaDialogoRecibo(rtl::TComponent* dono) {
    vcl::FreeAndNil(F_Titulo_Pagar_DataPagamento);
    vcl::CreateForm<TF_Titulo_Pagar_DataPagamento>(dono, F_Titulo_Pagar_DataPagamento);
}

IDialogoRecibo& DialogoRecibo() {
    if (!F_Titulo_Pagar_DataPagamento)
        throw rtl::Exception("O diálogo da data de pagamento não foi criado.");
    return *F_Titulo_Pagar_DataPagamento;
}

void LiberaDialogoRecibo(const rtl::TComponent* dono) {
    if (F_Titulo_Pagar_DataPagamento && F_Titulo_Pagar_DataPagamento->Owner() == dono)
        vcl::FreeAndNil(F_Titulo_Pagar_DataPagamento);
}
