#include "payables/U_Titulo_Pagar_DataPagamento.h"

#include <cmath>

#include "frame/U_DURNA.h"
#include "payables/ReciboSQL.h"
#include "payables/ValorExtenso.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"

using rtl::Variant;
using namespace TextosRecibo;

TF_Titulo_Pagar_DataPagamento* F_Titulo_Pagar_DataPagamento = nullptr;

namespace {

constexpr const char* kFormatoValor = "#,0.00;-#,0.00";

std::string Texto(db::TDataSet* ds, const char* campo) {
    db::TField* f = ds->FieldByName(campo);
    return f->IsNull() ? std::string() : f->AsString();
}

double Numero(db::TDataSet* ds, const char* campo) {
    db::TField* f = ds->FieldByName(campo);
    return f->IsNull() ? 0.0 : f->AsFloat();
}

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
                          {{"Label1", Label1},
                           {"data_pagamento", data_pagamento},
                           {"Q_Empresa_Report", Q_Empresa_Report},
                           {"Q_Firma", Q_Firma},
                           {"Q_Recibo", Q_Recibo},
                           {"Q_Recibo_layoutA", Q_Recibo_layoutA},
                           {"Q_Pagamento", Q_Pagamento},
                           {"Q_FormaPagamento", Q_FormaPagamento},
                           {"Q_HistoricoPagamento", Q_HistoricoPagamento}});
    Q_Empresa_Report->SQL().SetText(ReciboSQL::Empresa(true));
    Q_Firma->SQL().SetText(ReciboSQL::Empresa(false));
    Q_Recibo->SQL().SetText(ReciboSQL::Recibo());
    Q_Recibo_layoutA->SQL().SetText(ReciboSQL::ReciboLayoutA());
    Q_Pagamento->SQL().SetText(ReciboSQL::Pagamento());
    Q_FormaPagamento->SQL().SetText(ReciboSQL::FormaPagamento());
    Q_HistoricoPagamento->SQL().SetText(ReciboSQL::HistoricoPagamento());
    Q_Recibo->BeforeOpen = std::bind_front(&TF_Titulo_Pagar_DataPagamento::Q_ReciboBeforeOpen, this);
    Q_FormaPagamento->BeforeOpen =
        std::bind_front(&TF_Titulo_Pagar_DataPagamento::Q_FormaPagamentoBeforeOpen, this);
    MontaLayoutsRecibo(*this);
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
    Q_Pagamento->Close();
    Q_Pagamento->ParamByName("codigo_fornecedor")
        .SetValue(Q_Recibo->FieldByName("CODIGO_FORNECEDOR")->Value());
    Q_Pagamento->ParamByName("lista_valor_liquidado").SetAsString(v_lista_valor_liquidado);
    Q_Pagamento->Open();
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
    Q_HistoricoPagamento->Close();
    Q_HistoricoPagamento->ParamByName("codigo_fornecedor")
        .SetValue(Q_Recibo->FieldByName("CODIGO_FORNECEDOR")->Value());
    Q_HistoricoPagamento->ParamByName("Data").SetValue(Variant::DateTime(std::floor(data_pagamento->Date())));
    Q_HistoricoPagamento->Open();
    db::TDataSet* q = Q_HistoricoPagamento;
    if (q->IsEmpty())
        return h;
    q->First();
    const double baixa = Numero(q, "DATA_BAIXA");
    h.Tipo =
        TipoPagamentoRecibo(static_cast<int>(Numero(q, "QTD_BAIXAS")), baixa, Numero(q, "DATA_PAGAMENTO"));
    h.Total = Numero(q, "TOTAL_VALOR_LIQUIDO");
    for (; !q->Eof(); q->Next()) {
        h.Descricoes.push_back(Texto(q, "DESCRICAO"));
        if (!Texto(q, "OBSERVACAO").empty())
            h.Observacoes.emplace_back(Texto(q, "NUMERO_TITULO"), Texto(q, "OBSERVACAO"));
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
    v_valor_titulo = 0;
    Historico h = LeHistorico();
    v_valor_titulo += h.Total;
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
    const std::string extenso = PorExtenso(Numero(Q_Recibo, "VALOR_TITULO"));
    AbrePagamento();
    for (Copia& c : copias) {
        c.Extenso->Caption = extenso;
        PoeValor(c, Numero(Q_Pagamento, "VALOR_PAGO"));
    }
}

void TF_Titulo_Pagar_DataPagamento::ppDetailBand6BeforePrint(report::TQRBand*, bool&) {
    const std::string fecho = Texto(Q_Recibo, "BAIXA_LIQUIDADA") != "0" ? kQuitacao : kVerdade;
    Q_FormaPagamento->Close();
    Q_FormaPagamento->Open();
    ppDetailBandBEBeforePrint(CopiasF);
    for (Copia& c : CopiasF) {
        c.Fecho->Caption = fecho;
        c.Formas->Lines.Clear();
        for (Q_FormaPagamento->First(); !Q_FormaPagamento->Eof(); Q_FormaPagamento->Next())
            c.Formas->Lines.Add(Texto(Q_FormaPagamento, "TIPO") + " " + Texto(Q_FormaPagamento, "DOCUMENTO") +
                                " " + Texto(Q_FormaPagamento, "DATA") + " " +
                                Texto(Q_FormaPagamento, "VALOR"));
    }
}

void TF_Titulo_Pagar_DataPagamento::ppHeaderBand4BeforePrint(report::TQRBand*, bool&) {
    for (Copia& c : CopiasA)
        c.Extenso->Caption = PorExtenso(Numero(Q_Recibo_layoutA, "VALOR"));
}
