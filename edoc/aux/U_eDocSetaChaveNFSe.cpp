/*
 * Takes a typed NFS-e key and its RPS number, checks them and the user's right, and writes the key
 * into a separate store over ODBC. The audit row goes to the main database in a transaction that
 * stays open while the store is updated, and is committed only when the store reports a changed
 * row.
 */
#include "edoc/aux/U_eDocSetaChaveNFSe.h"

#include "edoc/aux/eDocSetaChaveNFSeSQL.h"
#include "frame/U_DURNA.h"
#include "frame/U_DataModule_Library.h"
#include "platform/db/TransactionGuard.h"
#include "platform/db/odbc/Odbc.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"

using namespace vcl;

TF_eDocSetaChaveNFSe* F_eDocSetaChaveNFSe = nullptr;

namespace {

std::string ConexaoConfigurada() {
    // The library module's settings file wins when its path is filled in, otherwise the
    // installation's default path is used. A file that does not exist and an entry that is empty
    // or holds only blanks both lead to kFonte.
    const std::string arquivo = DataModule_Library && !DataModule_Library->ArquivoConfiguracao.empty()
                                    ? DataModule_Library->ArquivoConfiguracao
                                    : ConfiguracaoInstalacao::CaminhoArquivo();
    if (!rtl::FileExists(arquivo))
        return TextosChaveNFSe::kFonte;
    const std::string conexao = rtl::Trim(rtl::TIniFile(arquivo).ReadString("NFSe", "ConexaoODBC", ""));
    return conexao.empty() ? TextosChaveNFSe::kFonte : conexao;
}

} // namespace

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(rtl::TComponent* AOwner) : TFilter(AOwner) {
    ReadFormResource(*this, TF_eDocSetaChaveNFSe_Components::kResourceName,
                     TF_eDocSetaChaveNFSe_Components::Fields());
    ConexaoNFSe = ConexaoConfigurada();
}

void TF_eDocSetaChaveNFSe::B_OKClick(rtl::TObject*) {
    // Trimming comes before the length test: " ab12cd34 " becomes "AB12CD34", whose 8 characters
    // just pass.
    const std::string chave = rtl::UpperCase(rtl::Trim(edChave->Text()));
    const std::string rps = rtl::Trim(edNFSe->Text());
    if (rtl::Length(chave) < 8 || rps.empty()) {
        MessageDlg(TextosChaveNFSe::kInformeChave, mtWarning, {mbOK});
        return;
    }
    // The store belongs to the document manager: only a user with the right changes it.
    if (!TemPermissao(TextosChaveNFSe::kAcao, "F_eDocSetaChaveNFSe")) {
        MessageDlg(TextosChaveNFSe::kSemPermissao, mtWarning, {mbOK});
        return;
    }
    const std::string hoje = rtl::FormatDateTime("dd/mm/yyyy", rtl::Now());
    db::TQuery auditoria(nullptr);
    auditoria.SetDatabaseName("Data_Base");
    auditoria.SQL().SetText(eDocSetaChaveNFSeSQL::Auditoria);
    // The audit insert runs before the store is touched, so if it throws, the key is not written.
    db::TransactionGuard tx(*auditoria.Database());
    auditoria.ParamByName("OBS").SetAsString("NFS-e RPS " + rps + ": chave " + chave +
                                             " aplicada no Manager eDoc");
    auditoria.ExecSQL();
    db::TOdbcConnection loja(ConexaoNFSe);
    const int64_t alteradas = loja.Execute(eDocSetaChaveNFSeSQL::Q_SetaChave,
                                           {rtl::Variant(chave + "_" + hoje + " 00:00:00_1_2705101"),
                                            rtl::Variant(hoje), rtl::Variant(rps), rtl::Variant(rps)});
    // Returning here skips tx.Commit, so no audit row is confirmed for a change that reached
    // nothing. The dialog's result stays unset, and the user can correct the number.
    if (alteradas == 0) {
        MessageDlg(TextosChaveNFSe::kNenhumaRejeitada + rps + TextosChaveNFSe::kNoManager, mtWarning, {mbOK});
        return;
    }
    tx.Commit();
    MessageDlg(TextosChaveNFSe::kAplicada, mtInformation, {mbOK});
    ModalResult = mrOk;
}
