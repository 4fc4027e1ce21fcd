/*
 * Runs slip generation for a company's notes that have open receivables, then reports what the
 * database holds for each title. The notes go into selection key 9, which both the slip window and
 * the closing summary query read, so the key must stay filled until the summary has been fetched.
 * The window is reached through its global pointer and is needed only during the run.
 */
#include "slips/window/U_GeracaoBoletosSessao.h"

#include "frame/CommonHelpers.h"
#include "frame/U_DURNA.h"
#include "frame/U_DURNA_Arquivos.h"
#include "platform/db/DBTables.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "slips/window/U_EdocImpressaoBoleto.h"

namespace {

// A title is open while DATA_BAIXA is null. DISTINCT keeps a note with several open titles from
// entering the key more than once.
constexpr const char* kNotasComTitulos =
    "SELECT DISTINCT R.SEQUENCIAL_NOTA_SAIDA FROM DURNA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
    " JOIN DURNA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"
    " WHERE T.CODIGO_EMPRESA = :EMPRESA AND T.DATA_BAIXA IS NULL AND R.SEQUENCIAL_NOTA_SAIDA IS NOT NULL"
    " ORDER BY 1";

// Titles are chosen by note alone, so settled titles of a selected note are listed too. BOLETOS
// counts every stored slip, not just those of this run, and MAX reduces several notifications to
// one recipient.
constexpr const char* kResumo =
    "SELECT T.SEQUENCIAL_TITULO_RECEBER, T.CODIGO_BANCO, T.NUMERO_TITULO_BANCO, T.LINHA_DIGITAVEL_BOLETO,"
    " (SELECT COUNT(*) FROM DURNA_FIN.TITULO_RECEBER_BOLETO B WHERE B.SEQUENCIAL_TITULO_RECEBER ="
    " T.SEQUENCIAL_TITULO_RECEBER) BOLETOS,"
    " (SELECT MAX(N.DESTINATARIO) FROM DURNA.NOTIFICACAO N WHERE N.TABELA = 'DURNA_FIN.TITULO_RECEBER'"
    " AND N.CHAVE = TO_CHAR(T.SEQUENCIAL_TITULO_RECEBER)) DESTINATARIO"
    " FROM DURNA_FIN.TITULO_RECEBER T JOIN DURNA_FIN.RELACIONAMENTO_TITULO_RECEBER R"
    " ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"
    " WHERE R.SEQUENCIAL_NOTA_SAIDA IN (SELECT C.NUMERO FROM DURNA.CLAUSULA_IN C WHERE C.CHAVE = 9)"
    " ORDER BY T.SEQUENCIAL_TITULO_RECEBER";

std::string texto(db::TField* f) {
    return f->IsNull() ? std::string("-") : f->AsString();
}

} // namespace

std::string GerarBoletosSessao(double Empresa) {
    // Notes left under the key by earlier work would otherwise join this run.
    LimpaClausulaIn(9);
    auto notas = NewQuery({kNotasComTitulos});
    notas->ParamByName("EMPRESA").SetAsFloat(Empresa);
    notas->Open();
    for (; !notas->Eof(); notas->Next())
        InsereClausulaIn(9, notas->Fields()[0]->Value());

    // The merged file is "opened": with the host's --pdf DIR that is a copy into DIR.
    const std::string pasta = rtl::GetEnvironmentVariable("NOTAS_UI_PDF");
    // Without the variable, the file commands stay as they were.
    if (!pasta.empty())
        SetComandosArquivo({{"cp", "-t", pasta}, {"cp", "-t", pasta}, true});
    std::string resumo;
    bool resultado = false;
    {
        vcl::TGlobalFormRef<TF_eDocImpressaoBoleto> ref(F_eDocImpressaoBoleto);
        F_eDocImpressaoBoleto = new TF_eDocImpressaoBoleto(nullptr);
        F_eDocImpressaoBoleto->Empresa = Empresa;
        F_eDocImpressaoBoleto->Imprimir = 0;
        F_eDocImpressaoBoleto->SetEnviaBoletoApenasSeNaoExistir(false);
        try {
            // The window's reportar shows its message and may end the run with a silent abort.
            // Catching that here still lets the summary be built, and resultado stays false, so
            // the text closes with the failure line.
            resultado = F_eDocImpressaoBoleto->GerenciarGeracaoBoleto(opEnviar, true, false, false);
        } catch (const rtl::EAbort&) {
            resumo = "Geração interrompida.\r";
        }
    }
    // Read from the tables rather than from the run, so titles handled before an interruption show
    // their stored state.
    auto q = NewQuery({kResumo});
    q->Open();
    for (; !q->Eof(); q->Next())
        resumo += "Título " + texto(q->FieldByName("SEQUENCIAL_TITULO_RECEBER")) + " banco " +
                  texto(q->FieldByName("CODIGO_BANCO")) + ": nosso número " +
                  texto(q->FieldByName("NUMERO_TITULO_BANCO")) + ", boletos gravados " +
                  texto(q->FieldByName("BOLETOS")) + ", linha digitável " +
                  texto(q->FieldByName("LINHA_DIGITAVEL_BOLETO")) + ", e-mail para " +
                  texto(q->FieldByName("DESTINATARIO")) + "\r";
    resumo += std::string(resultado ? "Geração dos Boletos Concluída..." : "Falha no Envio dos Boletos!");
    // Cleared only now because the summary query selects its titles through key 9.
    LimpaClausulaIn(9);
    vcl::ShowMessage(resumo);
    return resumo;
}
