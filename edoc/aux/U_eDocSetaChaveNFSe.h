#pragma once
// The verification key of an NFS-e that the municipality gave no key back for, typed from its site and
// written into the document manager's own NFS-e store (an ODBC data source), so that the following resolve
// and consult find the RPS as sent. Only a user with the right may do it; each change leaves an audit row,
// and a change that reaches no rejected RPS is said, not passed as done.
#include <string>

#include "forms/edoc/aux/U_eDocSetaChaveNFSe.dfm.h"
#include "frame/C_Filter.h"

class TF_eDocSetaChaveNFSe : public TFilter, public TF_eDocSetaChaveNFSe_Components {
public:
    explicit TF_eDocSetaChaveNFSe(rtl::TComponent* AOwner);
    std::string ClassName() const override { return "TF_eDocSetaChaveNFSe"; }

    void B_OKClick(rtl::TObject* Sender) override;

    // The store's connection: "[NFSe] ConexaoODBC" of the installation's settings, else the data source
    // "EdocNFSe".
    std::string ConexaoNFSe;
};

extern TF_eDocSetaChaveNFSe* F_eDocSetaChaveNFSe;

namespace TextosChaveNFSe {
inline constexpr const char* kFonte = "DSN=EdocNFSe";
inline constexpr const char* kAcao = "APLICAR_CHAVE_NFSE";
inline constexpr const char* kInformeChave = "Informe a chave!";
inline constexpr const char* kAplicada = "Ok, chave aplicada!";
inline constexpr const char* kSemPermissao = "Você não tem permissão para aplicar a chave de uma NFS-e.";
inline constexpr const char* kNenhumaRejeitada = "Nenhuma NFS-e rejeitada com o RPS ";
inline constexpr const char* kNoManager = " foi encontrada no Manager eDoc; nada foi alterado.";
} // namespace TextosChaveNFSe
