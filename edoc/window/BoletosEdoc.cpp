#include "edoc/window/BoletosEdoc.h"

#include <vector>

#include "edoc/window/U_eDoc.h"
#include "edoc/window/U_eDoc_Nativo.h"
#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "platform/db/DBTables.h"
#include "slips/SlipWindow.h"

namespace {

constexpr const char* kInicio = "Iniciando geração e envio dos Boletos...";
constexpr const char* kConcluida = "Geração dos Boletos Concluída...";
constexpr const char* kFalha = "Falha no Envio dos Boletos!";
constexpr const char* kNotasSaida = "SELECT SEQUENCIAL_NOTA_SAIDA, CODIGO_EMPRESA FROM DURNA_MAT.NOTA_SAIDA"
                                    " WHERE ID_NOTA_FISCAL = :ID";

class TGerenciadorBoletoEdoc : public IGerenciadorBoleto {
public:
    TF_eDocBase* janela = nullptr;
    bool Mostrando() const override { return janela->Visible(); }
    bool PaginaNFeVisivel() const override { return janela->TabSheetNFe->TabVisible(); }
    bool PaginaNFSeVisivel() const override { return janela->TabSheetNFSe->TabVisible(); }
    void exibirLog(const std::string& Texto, vcl::TColor Cor) override { janela->exibirLog(Texto, Cor); }
};

} // namespace

void RegistraGerenciadoresBoleto() {
    RegistrarGerenciadoresBoleto([] {
        static TGerenciadorBoletoEdoc servidor, nativo;
        servidor.janela = F_eDoc;
        nativo.janela = F_eDoc_Nativo;
        return std::array<IGerenciadorBoleto*, 2>{F_eDoc ? &servidor : nullptr,
                                                  F_eDoc_Nativo ? &nativo : nullptr};
    });
}

void GerarBoletosNotasAutorizadas(TF_eDocBase& Gerenciador, db::TDataSet& Notas) {
    try {
        LimpaClausulaIn(7);
        LimpaClausulaIn(9);
        rtl::Variant empresa;
        bool encontrou = false;
        for (Notas.First(); !Notas.Eof(); Notas.Next()) {
            if (Notas.FieldByName("SITUACAO")->AsString().rfind("A", 0) != 0)
                continue;
            InsereClausulaIn(7, Notas.FieldByName("ID_NOTA_FISCAL")->Value());
            auto q = NewQuery({kNotasSaida});
            q->ParamByName("ID").SetValue(Notas.FieldByName("ID_NOTA_FISCAL")->Value());
            for (q->Open(); !q->Eof(); q->Next()) {
                InsereClausulaIn(9, q->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value());
                empresa = q->FieldByName("CODIGO_EMPRESA")->Value();
                encontrou = true;
            }
        }
        if (encontrou) {
            auto janela = CriaImpressaoBoleto(&Gerenciador);
            janela->Empresa = empresa.AsFloat(0);
            janela->SetEnviaBoletoApenasSeNaoExistir(true);
            Gerenciador.exibirLog("", vcl::clBlack);
            Gerenciador.exibirLog(kInicio, vcl::clBlack);
            if (janela->GerenciarGeracaoBoleto(opEnviar, true, false, false))
                Gerenciador.exibirLog(kConcluida, vcl::clGreen);
            else
                Gerenciador.exibirLog(kFalha, vcl::clRed);
        }
    } catch (const rtl::EAbort&) {
        // The slip window has shown its own message.
    } catch (const std::exception& e) {
        Gerenciador.exibirLog(e.what(), vcl::clRed);
    }
    LimpaClausulaIn(7);
    LimpaClausulaIn(9);
}
