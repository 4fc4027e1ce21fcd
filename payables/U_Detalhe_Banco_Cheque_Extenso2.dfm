inherited F_Detalhe_Banco_Cheque_Extenso2: TF_Detalhe_Banco_Cheque_Extenso2
  Caption = 'Detalhes do Extenso 2...'
  inherited DBEdtLinha: TDBSpinEdit
    DataField = 'LINHA_EXTENSO2'
  end
  inherited DBEdtColuna: TDBSpinEdit
    DataField = 'COLUNA_EXTENSO2'
  end
end
