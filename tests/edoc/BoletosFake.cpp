/*
 * Replaces the slip window and the slip-service client, noting print, batch and PDF requests as
 * lines in chamadas. The constructor registers a factory that makes a Janela per request and two
 * functions for the service; they all write to the same fake, so the lines keep the order of the
 * calls. The destructor takes the registrations back.
 */
#include "tests/edoc/BoletosFake.h"

#include "platform/rtl/SysUtils.h"

namespace {

// Leaves the dataset at its end. Rows 9721 and 9722 give "9721,9722"; an empty dataset gives empty
// text.
std::string titulos(db::TDataSet& d) {
    std::string s;
    for (d.First(); !d.Eof(); d.Next())
        s += (s.empty() ? "" : ",") + d.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString();
    return s;
}

} // namespace

class BoletosFake::Janela : public IImpressaoBoleto {
public:
    explicit Janela(BoletosFake& dono) : dono_(dono) {}
    // Adds no line of its own; the value appears as "apenas" in later Gerenciar lines.
    void SetEnviaBoletoApenasSeNaoExistir(bool v) override { apenas_ = v; }
    bool GerenciarGeracaoBoleto(TOperacaoBoleto op, bool enviar, bool linha, bool gerado) override {
        dono_.chamadas.push_back("Gerenciar op=" + std::to_string(op) + " enviar=" + std::to_string(enviar) +
                                 " linha=" + std::to_string(linha) + " gerado=" + std::to_string(gerado) +
                                 " empresa=" + rtl::FloatToStr(Empresa) + " devolucao=" +
                                 std::to_string(NotaDevolucao) + " apenas=" + std::to_string(apenas_));
        return dono_.resultado;
    }
    bool ImprimeBoletoGerado(double titulo, bool visualizar) override {
        dono_.chamadas.push_back((visualizar ? "Visualiza " : "Imprime ") + rtl::FloatToStr(titulo));
        return true;
    }
    std::string carregarBoleto(double titulo) override {
        auto it = dono_.arquivos.find(titulo);
        // A title without an entry gets a single blank, and the lookup itself is not recorded.
        return it == dono_.arquivos.end() ? std::string(" ") : it->second;
    }
    bool ImprimeBoletosGerados(const rtl::TStrings& arquivos) override {
        std::string s;
        for (int i = 0; i < arquivos.Count(); ++i)
            s += (i ? "," : "") + arquivos.Get(i);
        dono_.chamadas.push_back("Imprime " + s);
        return true;
    }
    bool ImprimeDuplicatas() override {
        dono_.chamadas.push_back("Duplicatas");
        return true;
    }

private:
    // A reference, so the fake must outlive the windows it hands out.
    BoletosFake& dono_;
    bool apenas_ = false;
};

BoletosFake::BoletosFake() {
    RegistrarImpressaoBoleto(
        [this](rtl::TComponent*) { return vcl::TInterfaceRef<IImpressaoBoleto>(new Janela(*this)); });
    RegistrarPlugBoleto(
        [this](vcl::TForm*, db::TDataSet* t, db::TDataSet*, vcl::TRichEdit* log) {
            chamadas.push_back("Lote " + titulos(*t));
            // Starts from First again because titulos has already moved the dataset to its end.
            for (t->First(); !t->Eof(); t->Next())
                log->Lines->Add("Boleto incluído: " +
                                t->FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsString());
        },
        [this](vcl::TForm*, db::TDataSet* t, const std::string& modulo, vcl::TRichEdit*, const std::string&,
               const std::string& origem) {
            chamadas.push_back("PDF " + titulos(*t) + " " + modulo + " " + origem);
        });
}

// The registered functions capture this object's address, so they must not stay registered after
// it is gone.
BoletosFake::~BoletosFake() {
    RegistrarImpressaoBoleto(nullptr);
    RegistrarPlugBoleto({}, {});
}
