inherited F_CartaCorrecaoEletronicaDetalhe: TF_CartaCorrecaoEletronicaDetalhe
  Width = 640
  Height = 460
  Caption = 'Carta de Correcao Eletrônica Detalhe'
  inherited Panel_ToolBar: TPanel
    inherited Panel_TopToolBar: TPanel
      inherited ToolBar1: TToolBar
        inherited B_Novo: TSpeedButton
          Visible = False
          Enabled = False
        end
        inherited B_Grava: TSpeedButton
          Caption = '&OK'
          Hint = 'Enviar a carta de correção'
        end
      end
    end
  end
  object lblTextoCorrecao: TLabel
    Left = 8
    Top = 45
    Caption = 'Texto da Correção'
  end
  object cxMemoTextoCorrecao: TMemo
    Left = 8
    Top = 62
    Width = 616
    Height = 150
    ScrollBars = ssVertical
    TabOrder = 0
  end
  object lblProgresso: TLabel
    Left = 8
    Top = 220
    Caption = 'Progresso da Operação'
  end
  object logProgresso: TRichEdit
    Left = 8
    Top = 237
    Width = 616
    Height = 180
    ReadOnly = True
    TabOrder = 1
  end
end
