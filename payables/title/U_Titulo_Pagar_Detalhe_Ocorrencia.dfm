inherited F_Titulo_Pagar_Detalhe_Ocorrencia: TF_Titulo_Pagar_Detalhe_Ocorrencia
  Width = 560
  Height = 300
  Caption = 'Detalhes Ocorrências'
  object Label1: TLabel
    Left = 8
    Top = 52
    Caption = 'Data'
  end
  object DBDateEdit1: TDBDateEdit
    Left = 96
    Top = 48
    Width = 100
    Height = 21
    DataField = 'DATA'
    TabOrder = 0
  end
  object Label2: TLabel
    Left = 8
    Top = 80
    Caption = 'Ocorrência'
  end
  object DBEdit1: TDBEdit
    Left = 96
    Top = 76
    Width = 80
    Height = 21
    DataField = 'ID_OCORRENCIA_PAGAR'
    TabOrder = 1
  end
  object b_ocorrencia: TSpeedButton
    Left = 178
    Top = 76
    Width = 23
    Height = 22
    Hint = 'Consulta Ocorrência'
    ShowHint = True
  end
  object DBText1: TDBText
    Left = 206
    Top = 80
    Width = 340
    Height = 17
    DataField = 'DESCRICAO_OCORRENCIA'
    Font.Color = clNavy
    Font.Style = [fsBold]
  end
  object Label3: TLabel
    Left = 8
    Top = 108
    Caption = 'Complemento'
  end
  object AdrockMaskEdit1: TMaskEdit
    Left = 96
    Top = 104
    Width = 200
    Height = 21
    TabOrder = 2
  end
  object Label4: TLabel
    Left = 8
    Top = 136
    Caption = 'Observação'
  end
  object DBMemo1: TDBMemo
    Left = 96
    Top = 132
    Width = 450
    Height = 120
    DataField = 'OBSERVACAO'
    MaxLength = 1024
    TabOrder = 3
  end
end
