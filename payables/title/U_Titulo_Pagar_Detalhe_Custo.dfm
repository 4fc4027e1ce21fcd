inherited F_Titulo_Pagar_Detalhe_Custo: TF_Titulo_Pagar_Detalhe_Custo
  Width = 600
  Height = 360
  Caption = 'Distribuição Financeira'
  object Label1: TLabel
    Left = 8
    Top = 52
    Caption = 'Valor'
  end
  object DBEdit1: TDBEdit
    Left = 110
    Top = 48
    Width = 110
    Height = 21
    DataField = 'VALOR'
    TabOrder = 0
  end
  object GroupBox1: TGroupBox
    Left = 4
    Top = 76
    Width = 588
    Height = 210
    Caption = 'Destino'
    TabOrder = 1
    object Label3: TLabel
      Left = 8
      Top = 22
      Caption = 'Empenho'
    end
    object DBEdit3: TDBEdit
      Left = 106
      Top = 18
      Width = 100
      Height = 21
      DataField = 'CODIGO_EMPENHO'
      TabOrder = 0
    end
    object b_empenho: TSpeedButton
      Left = 208
      Top = 18
      Width = 23
      Height = 22
      Hint = 'Consulta Empenho'
      ShowHint = True
    end
    object DBText2: TDBText
      Left = 236
      Top = 22
      Width = 340
      Height = 17
      DataField = 'DESCRICAO_EMPENHO'
    end
    object Label2: TLabel
      Left = 8
      Top = 50
      Caption = 'Objeto Custo'
    end
    object DBEdit2: TDBEdit
      Left = 106
      Top = 46
      Width = 100
      Height = 21
      DataField = 'CODIGO_OBJETO_CUSTO'
      TabOrder = 1
    end
    object b_objeto: TSpeedButton
      Left = 208
      Top = 46
      Width = 23
      Height = 22
      Hint = 'Consulta Objeto Custo'
      ShowHint = True
    end
    object DBText1: TDBText
      Left = 236
      Top = 50
      Width = 340
      Height = 17
      DataField = 'DESCRICAO_OBJETO_CUSTO'
    end
    object L_Conta_Contabil: TLabel
      Left = 106
      Top = 72
      Width = 470
      Font.Color = clNavy
    end
    object Label4: TLabel
      Left = 8
      Top = 96
      Caption = 'Observaçâo'
    end
    object DBMemo1: TDBMemo
      Left = 106
      Top = 92
      Width = 470
      Height = 70
      DataField = 'OBSERVACAO'
      MaxLength = 500
      TabOrder = 2
    end
    object Panelhistorico: TPanel
      Left = 2
      Top = 166
      Width = 584
      Height = 34
      BevelOuter = bvNone
      TabOrder = 3
      object Label5: TLabel
        Left = 6
        Top = 10
        Caption = 'Histórico Contábil'
      end
      object DBEdit4: TDBEdit
        Left = 120
        Top = 6
        Width = 100
        Height = 21
        DataField = 'CODIGO_HISTORICO'
        TabOrder = 0
      end
      object btn_historico: TSpeedButton
        Left = 222
        Top = 6
        Width = 23
        Height = 22
        Hint = 'Consulta Histórico'
        ShowHint = True
      end
      object DBText4: TDBText
        Left = 250
        Top = 10
        Width = 340
        Height = 17
        DataField = 'DESCRICAO_HISTORICO'
      end
    end
  end
  object Label6: TLabel
    Left = 8
    Top = 300
    Caption = 'Distribuído'
  end
  object DBText13: TDBText
    Left = 110
    Top = 300
    Width = 110
    Height = 17
    DataField = 'VALOR_DISTRIBUIDO'
  end
  object Label7: TLabel
    Left = 260
    Top = 300
    Caption = 'A Distribuir'
  end
  object DBText12: TDBText
    Left = 350
    Top = 300
    Width = 110
    Height = 17
    DataField = 'A_DISTRIBUIR'
  end
  object Q_ContaContabil: TQuery
    DatabaseName = 'Data_Base'
  end
end
