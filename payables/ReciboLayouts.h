#pragma once
// The six receipt layouts of the payment-date dialog. Every copy of a receipt is made of the same blocks
// (company, declaration, reference, closing), placed by one builder; the layouts differ in what they add
// between them and in where the amounts come from (the handlers of the dialog fill those in).
class TF_Titulo_Pagar_DataPagamento;

// Builds the six layouts of the dialog (they read its queries and call its handlers).
void MontaLayoutsRecibo(TF_Titulo_Pagar_DataPagamento& dialogo);
