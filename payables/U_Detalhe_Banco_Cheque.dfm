inherited F_Detalhe_Banco_Cheque: TF_Detalhe_Banco_Cheque
  Width = 300
  Height = 170
  object DS_Banco: TDataSource
  end
  object lblLinha: TLabel
    Left = 16
    Top = 52
    Width = 40
    Height = 14
    Caption = 'Linha'
  end
  object DBEdtLinha: TDBSpinEdit
    Left = 16
    Top = 68
    Width = 60
    Height = 21
    DataSource = DS_Banco
  end
  object lblColuna: TLabel
    Left = 96
    Top = 52
    Width = 40
    Height = 14
    Caption = 'Coluna'
  end
  object DBEdtColuna: TDBSpinEdit
    Left = 96
    Top = 68
    Width = 60
    Height = 21
    DataSource = DS_Banco
  end
end
