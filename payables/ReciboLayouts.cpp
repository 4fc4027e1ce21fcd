#include "payables/ReciboLayouts.h"

#include <initializer_list>

#include "payables/ReceiptDialog.h"
#include "platform/report/ReportBuilder.h"

using namespace report;
using Copia = CopiaRecibo;
using Dialogo = IDialogoLayoutsRecibo;

namespace {

constexpr double kLargura = 718;     // the printing width of an A4 page with 10 mm margins
constexpr double kAlturaCopia = 505; // two copies fill a page, so each creditor starts a page
constexpr double kLinha = 16;

// What changes between the layouts' copies of the common blocks.
struct Variante {
    bool enderecoFormatado = false; // F: "Endereço", formatted registration and CNPJ, city and state
    bool vencimentos = false;       // E: the due dates under the reference
};

class Montador {
public:
    Montador(Dialogo& d, TQuickRep* r) : d_(d), b_(r) {}

    template <class T = TQRBand> T* Banda(TQRBandType tipo, double altura, bool estica = false) {
        return b_.Band<T>(tipo, altura, estica);
    }
    TQRLabel* Rotulo(TQRBand* b, double x, double y, double w, const std::string& texto,
                     bool negrito = false) {
        TQRLabel* l = b_.Label(b, x, y, w, texto);
        l->Font.Bold = negrito;
        return l;
    }
    TQRLabel* Valor(TQRBand* b, double x, double y, double w, Copia& c) {
        TQRLabel* l = Rotulo(b, x, y, w, "", true);
        l->Alignment = taRightJustify;
        c.Valores.push_back(l);
        return l;
    }
    TQRDBText* Campo(TQRBand* b, db::TDataSet* ds, double x, double y, double w, const std::string& campo,
                     const std::string& mascara = {}) {
        return b_.DBText(b, ds, x, y, w, campo, mascara);
    }
    TQRMemo* Memo(TQRBand* b, double x, double y, double w, double h) { return b_.Memo(b, x, y, w, h); }
    void Logotipo(TQRBand* b, double x, double y) {
        d_.ImagensLogotipo().push_back(b_.Image(b, x, y, 90, 40));
    }

    double BlocoEmpresa(TQRBand* b, double y, Copia& c, const Variante& v) {
        db::TDataSet* e = d_.EmpresaRecibo();
        Logotipo(b, 0, y);
        Rotulo(b, 100, y, 200, "  Recibo", true)->Font.Size = 14;
        Rotulo(b, 500, y, 60, "Fone/Fax");
        Campo(b, e, 560, y, 158, "FAX");
        Rotulo(b, 100, y + 24, 60, "Empresa");
        Campo(b, e, 160, y + 24, 370, "RAZAO_SOCIAL");
        if (v.enderecoFormatado) {
            Rotulo(b, 100, y + 40, 60, "Endereço");
            Campo(b, e, 160, y + 40, 200, "Filial");
            Campo(b, e, 360, y + 40, 170, "Endereço");
            Rotulo(b, 100, y + 56, 100, "Inscrição Estadual");
            Campo(b, e, 200, y + 56, 150, "INSCRICAO_ESTADUAL_FORMATADO");
            Rotulo(b, 360, y + 56, 40, "CNPJ");
            Campo(b, e, 400, y + 56, 130, "CGC_FORMATADO");
        } else {
            Rotulo(b, 100, y + 40, 60, "Filial");
            Campo(b, e, 160, y + 40, 370, "Filial");
            Campo(b, e, 160, y + 56, 370, "Endereço");
            Rotulo(b, 100, y + 72, 60, "Inscr. Est.");
            Campo(b, e, 160, y + 72, 150, "INSCRICAO_ESTADUAL");
            Rotulo(b, 360, y + 72, 40, "CNPJ");
            Campo(b, e, 400, y + 72, 130, "CGC");
        }
        Rotulo(b, 560, y + 24, 158, "Valor Recebido", true);
        Rotulo(b, 560, y + 40, 20, "R$");
        Valor(b, 580, y + 40, 138, c);
        return y + 96;
    }

    double Declaracao(TQRBand* b, double y, Copia& c, const Variante& v) {
        const char* texto = v.enderecoFormatado
                                ? "DECLARO, para os devidos fins de direito, ter recebido da empresa "
                                : "DECLARO, para os devidos fins de direito, ter recebido da firma";
        Rotulo(b, 0, y, 360, texto);
        Campo(b, d_.FirmaRecibo(), 360, y, 358, "RAZAO_SOCIAL")->Font.Bold = true;
        Rotulo(b, 0, y + kLinha, 150, "a importância líquida de R$");
        Valor(b, 150, y + kLinha, 100, c);
        c.Extenso = Rotulo(b, 0, y + 2 * kLinha, kLargura, "");
        return y + 3 * kLinha + 4;
    }

    double Referencia(TQRBand* b, double y, Copia& c, const Variante& v) {
        db::TDataSet* q = d_.Recibos();
        c.Referencia = Rotulo(b, 0, y, 300, TextosRecibo::kReferente);
        Rotulo(b, 0, y + kLinha, 90, "Título(s):");
        Campo(b, q, 90, y + kLinha, kLargura - 90, "NUMERO_TITULO");
        Rotulo(b, 0, y + 2 * kLinha, 90, v.enderecoFormatado ? "Data de Emissão:" : "Emissão(ões):");
        Campo(b, q, 90, y + 2 * kLinha, kLargura - 90, "EMISSAO");
        y += 3 * kLinha;
        if (v.vencimentos) {
            Rotulo(b, 0, y, 90, "Vencimento(s):");
            Campo(b, q, 90, y, kLargura - 90, "VENCIMENTO");
            y += kLinha;
        }
        return y + 4;
    }

    // "Através das formas de pagamento:" and its memo of `linhas` lines (all of them when the band
    // stretches).
    double Formas(TQRBand* b, double y, Copia& c, const char* legenda, int linhas) {
        c.LegendaFormas = Rotulo(b, 0, y, 300, legenda, true);
        c.Formas = Memo(b, 0, y + kLinha, kLargura, linhas * 14.0);
        return y + kLinha + linhas * 14.0 + 4;
    }

    double Fecho(TQRBand* b, double y, Copia& c, const Variante& v, const char* via) {
        db::TDataSet* q = d_.Recibos();
        c.Fecho = Rotulo(b, 0, y, kLargura, TextosRecibo::kQuitacao);
        Campo(b, d_.EmpresaRecibo(), 0, y + 24, 150, v.enderecoFormatado ? "CIDADE_UF" : "CIDADE");
        Rotulo(b, 150, y + 24, 8, ",");
        Campo(b, q, 160, y + 24, 250, "ATUAL_EMISSAO");
        auto* linha = b->AddPrintable<TQRShape>(b_.Report());
        linha->Left = 400;
        linha->Top = y + 52;
        linha->Width = 318;
        linha->Height = 2;
        Rotulo(b, 520, y + 56, 100, "Assinatura");
        const std::pair<const char*, const char*> credor[] = {{"Nome", "RAZAO_SOCIAL_FORNECEDOR"},
                                                              {"Endereço", "ENDERECO_FORNECEDOR"},
                                                              {"Cidade", "CIDADE_FORNECEDOR"}};
        double linhaY = y + 72;
        for (const auto& [rotulo, campo] : credor) {
            Rotulo(b, 0, linhaY, 60, rotulo);
            Campo(b, q, 60, linhaY, 330, campo);
            linhaY += kLinha;
        }
        Rotulo(b, 400, linhaY - kLinha, 60, "CPF/CNPJ:");
        Campo(b, q, 460, linhaY - kLinha, 258, "CGC");
        Rotulo(b, 640, linhaY, 78, via, true);
        return linhaY + kLinha + 4;
    }

    // A whole copy of layouts B, C, E and F at `y`.
    void CopiaCompleta(TQRBand* b, double y, Copia& c, const Variante& v, const char* via, bool formasC) {
        y = BlocoEmpresa(b, y, c, v);
        y = Declaracao(b, y, c, v);
        y = Referencia(b, y, c, v);
        if (formasC) {
            y = Formas(b, y, c, "Através das formas de pagamento:", 4);
            c.LegendaObservacoes = Rotulo(b, 0, y, 300, "Observações:", true);
            c.Titulos = Memo(b, 0, y + kLinha, 150, 56);
            c.Observacoes = Memo(b, 150, y + kLinha, kLargura - 150, 56);
            for (TQRPrintable* p : std::initializer_list<TQRPrintable*>{c.LegendaFormas, c.LegendaObservacoes,
                                                                        c.Formas, c.Titulos, c.Observacoes})
                p->Enabled = false;
            y += kLinha + 60;
        } else if (v.enderecoFormatado) {
            y = Formas(b, y, c, "Através das formas de Pagamento:", 6);
            Rotulo(b, 0, y, 80, "Observação:", true);
            Campo(b, d_.Recibos(), 80, y, kLargura - 80, "OBSERVACAO");
            y += kLinha + 4;
        }
        Fecho(b, y, c, v, via);
    }

private:
    Dialogo& d_;
    TReportBuilder b_;
};

TQuickRep* NovoRelatorio(Dialogo& d, const char* nome, db::TDataSet* ds) {
    auto* r = rtl::NewOwned<TQuickRep>(d.DonoRelatorios());
    r->SetName(nome);
    r->DataSet = ds;
    r->ReportTitle = "Recibo";
    r->DeviceType = "Screen";
    r->BeforePrint = std::bind_front(&Dialogo::ReportBeforePrint, &d);
    return r;
}

// B, C, E, F: one page per creditor row with its two copies; F prints the second copy as a sub-report.
TQuickRep* DuasVias(Dialogo& d, const char* nome, std::vector<Copia>& copias, const Variante& v, bool formasC,
                    std::function<void(TQRBand*, bool&)> antes) {
    TQuickRep* r = NovoRelatorio(d, nome, d.Recibos());
    Montador m(d, r);
    copias.resize(2);
    const bool subRelatorio = v.enderecoFormatado;
    TQRBand* detalhe = m.Banda(rbDetail, subRelatorio ? kAlturaCopia : 2 * kAlturaCopia);
    m.CopiaCompleta(detalhe, 0, copias[0], v, "1ª Via", formasC);
    if (subRelatorio) {
        TQuickRep* sub = NovoRelatorio(d, "ppSubReport1", d.Recibos());
        Montador ms(d, sub);
        ms.CopiaCompleta(ms.Banda(rbDetail, kAlturaCopia), 0, copias[1], v, "2ª Via", formasC);
        m.Banda<TQRSubDetail>(rbSubDetail, 0)->SubReport = sub;
    } else {
        m.CopiaCompleta(detalhe, kAlturaCopia, copias[1], v, "2ª Via", formasC);
    }
    detalhe->BeforePrint = std::move(antes);
    return r;
}

// D: one copy per creditor, its payment descriptions all listed between the header and the closing.
TQuickRep* LayoutD(Dialogo& d, std::vector<Copia>& copias) {
    TQuickRep* r = NovoRelatorio(d, "ppReport3", d.Recibos());
    Montador m(d, r);
    copias.resize(1);
    Copia& c = copias[0];
    const Variante v;
    // A creditor may have a settled and an open row: the group keeps them on one copy.
    auto* cabecalho = m.Banda<TQRGroup>(rbGroupHeader, 0, true);
    cabecalho->Expression = "CODIGO_FORNECEDOR";
    double y = m.BlocoEmpresa(cabecalho, 0, c, v);
    y = m.Declaracao(cabecalho, y, c, v);
    y = m.Referencia(cabecalho, y, c, v);
    cabecalho->Height = m.Formas(cabecalho, y, c, "Através das formas de pagamento:", 1);
    cabecalho->BeforePrint = std::bind_front(&Dialogo::ppGroupHeaderBand2BeforePrint, &d);
    m.Banda(rbDetail, 0);
    TQRBand* rodape = m.Banda(rbGroupFooter, 0);
    rodape->Height = m.Fecho(rodape, 8, c, v, "1ª Via") + 24;
    cabecalho->FooterBand = rodape;
    return r;
}

// A: one receipt per title.
TQuickRep* LayoutA(Dialogo& d, std::vector<Copia>& copias) {
    db::TDataSet* q = d.RecibosLayoutA();
    TQuickRep* r = NovoRelatorio(d, "ppReport4", q);
    Montador m(d, r);
    copias.resize(1);
    Copia& c = copias[0];
    TQRBand* b = m.Banda(rbDetail, 330);
    m.Rotulo(b, 250, 0, 200, "R E C I B O", true)->Font.Size = 14;
    const std::pair<const char*, const char*> valores[] = {{"VALOR .....................", "VALOR"},
                                                           {"ACRÉSCIMOS..........", "ACRESCIMOS"},
                                                           {"DESCONTOS...........", "DESCONTOS"},
                                                           {"LÍQUIDO...................", "VALOR_LIQUIDO"}};
    double y = 30;
    for (const auto& [rotulo, campo] : valores) {
        m.Rotulo(b, 420, y, 120, rotulo);
        m.Rotulo(b, 540, y, 20, "R$");
        m.Campo(b, q, 560, y, 158, campo, TextosRecibo::kFormatoValor);
        y += kLinha;
    }
    m.Campo(b, q, 0, 100, kLargura, "RECEBEMOS_DE");
    m.Rotulo(b, 0, 120, 110, "A Importância de :");
    c.Extenso = m.Rotulo(b, 110, 120, kLargura - 110, "");
    m.Rotulo(b, 0, 140, 80, "Referente a:");
    m.Campo(b, q, 80, 140, kLargura - 80, "NUMERO_TITULO");
    m.Campo(b, q, 0, 170, 400, "DATA_VENCIMENTO_DESC");
    const std::tuple<const char*, const char*, double> banco[] = {
        {"BANCO", "CODIGO_BANCO", 0},
        {"AGENCIA", "CODIGO_AGENCIA", 150},
        {"C/ CORRENTE", "CONTA_CORRENTE_FORNECEDOR", 320}};
    for (const auto& [rotulo, campo, x] : banco) {
        m.Rotulo(b, x, 200, 70, rotulo);
        m.Campo(b, q, x + 70, 200, 90, campo);
    }
    m.Campo(b, q, 0, 230, 400, "RAZAO_SOCIAL");
    m.Campo(b, q, 0, 246, 400, "ENDERECO");
    m.Campo(b, q, 0, 262, 200, "CIDADE");
    m.Campo(b, q, 200, 262, 30, "UF");
    m.Rotulo(b, 0, 278, 60, "CNPJ/CPF:");
    m.Campo(b, q, 60, 278, 200, "CGC");
    m.Rotulo(b, 300, 278, 40, "FONE:");
    m.Campo(b, q, 340, 278, 150, "FONE");
    b->BeforePrint = std::bind_front(&Dialogo::ppHeaderBand4BeforePrint, &d);
    return r;
}

} // namespace

void MontaLayoutsRecibo(Dialogo& d, LayoutsRecibo& l) {
    auto be = [&d](std::vector<Copia>& copias) {
        return [&d, &copias](TQRBand*, bool&) { d.ppDetailBandBEBeforePrint(copias); };
    };
    l.ppReport1 = DuasVias(d, "ppReport1", l.CopiasB, {}, false, be(l.CopiasB));
    l.ppReport5 = DuasVias(d, "ppReport5", l.CopiasE, {.vencimentos = true}, false, be(l.CopiasE));
    l.ppReport2 = DuasVias(d, "ppReport2", l.CopiasC, {}, true,
                           std::bind_front(&Dialogo::ppDetailBand1BeforePrint, &d));
    l.ppRLayout_F = DuasVias(d, "ppRLayout_F", l.CopiasF, {.enderecoFormatado = true}, false,
                             std::bind_front(&Dialogo::ppDetailBand6BeforePrint, &d));
    l.ppReport3 = LayoutD(d, l.CopiasD);
    l.ppReport4 = LayoutA(d, l.CopiasA);
}
