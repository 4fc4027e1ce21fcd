#pragma once
// The statements of the correction-letter windows and their print dialog.

namespace CartaCorrecaoSQL {
extern const char* const NFe;
extern const char* const Cartas;
extern const char* const BuscaEvento;
extern const char* const Emails;
// The recipient's addresses with the company's mail account, for the component window.
extern const char* const EmailsComponente;
extern const char* const Parametros;
extern const char* const UsuarioPreferencias;
// A new letter; its creation date and user are not the windows' to write.
extern const char* const Gravar;
extern const char* const CarimbarEmail;
extern const char* const DescricaoSituacao;
} // namespace CartaCorrecaoSQL
