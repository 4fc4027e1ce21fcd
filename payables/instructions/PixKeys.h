#pragma once
// PIX keys: the key check as a plain function (the key exits, the save button and the supplier update
// call it), the typing filter and the length limits, and the behaviour of the four PIX blocks of the
// payment-instruction form.
#include <string>

#include "platform/rtl/Classes.h"

class IInstructionForm;

// Key types by the item index of the key-type groups; the groups list them in this order.
enum TTipoChavePix { tcpNenhum = -1, tcpTelefone, tcpEmail, tcpCpfCnpj, tcpAleatoria, tcpDadosBancarios };

// The key type of a TIPO_CHAVE code ("01" Telefone … "05" Dados Bancários); tcpNenhum for any other.
int TipoChavePixDoCodigo(const std::string& codigo);

// Maximum length of a key of the type.
int LimiteChavePix(int tipo);

// The outcome of the key check: the message (two lines) when the key is refused, else the key as the
// PIX scheme writes it: an e-mail in lower case, a telephone as "+55" and its digits, a CPF or CNPJ
// without mask (letters of an alphanumeric CNPJ in upper case), a random key (a UUID) as typed. A blank
// key passes unchanged.
struct TChavePix {
    std::string Mensagem;
    std::string Chave;
};
TChavePix VerificaChavePix(int tipo, const std::string& chave);

// A typed character before it is inserted: answers false when it is to be discarded. A telephone key of one
// digit first becomes "+55" and that digit (`texto` changes).
bool AceitaTeclaChavePix(int tipo, std::string& texto, char32_t& tecla);

// The PIX blocks of the form: key exits, key presses, key-type changes and the Banrisul account lock.
class PixKeys {
public:
    explicit PixKeys(IInstructionForm& form);

    void memoChaveExit(rtl::TObject* Sender);
    void DBM_chave_pixExit(rtl::TObject* Sender);
    void edt_Sofisa_chave_pixExit(rtl::TObject* Sender);
    void edt_Banrisul_chave_pixExit(rtl::TObject* Sender);
    void ckb_Banrisul_tipo_chave_pixClick(rtl::TObject* Sender);

private:
    struct Bloco;
    void ChaveExit(const Bloco& b);
    void ChaveKeyPress(const Bloco& b, char32_t& Key);
    void TipoChaveChange(const Bloco& b);

    IInstructionForm& form_;
};
